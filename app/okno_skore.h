#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <functional>

#include "session/tabulka_skore.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TkartaSveta;
class Todosielac;

// "Najlepsie skore": the ten best games, the newest entry highlighted. Each entry's replay is
// played again off the game's thread while the window is open, and the entry says whether it
// gives its score. "Prehrat" plays the chosen entry's replay in the main window. A second tab,
// "Svet", shows the world's table and the player's games sent to it.
class ToknoSkore : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(ToknoSkore)

 public:
  explicit ToknoSkore(Todosielac* odosielac, QWidget* rodic = nullptr);

  // Shows the table; zvyraznene is the row to highlight, or -1.
  void ukaz(const TtabulkaSkore& tabulka, int zvyraznene);
  // The difficulty (1..3) whose world table the "Svet" tab shows.
  void zvolObtiaznostSveta(int obtiaznost);
  // The queue of sent games changed: the world tab shows it.
  void zmenaOdoslanych();

  // Called with the replay file of the entry to play, and its date and player for the notice.
  std::function<void(const QString& subor, const QString& popis)> naPrehratie;

 private:
  void overZaznamy();
  void prehrat();
  void prelozTexty();

 protected:
  void changeEvent(QEvent* udalost) override;

 private:
  QTabWidget* karty_;
  QTableWidget* tabulka_;
  TkartaSveta* svet_;
  QPushButton* prehrat_;
  QPushButton* zavriet_;
  TtabulkaSkore zapisy_;
  int zvyraznene_ = -1;
  int generacia_ = 0;  // results of an earlier showing are dropped
};
