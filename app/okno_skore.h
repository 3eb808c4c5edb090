#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <functional>

#include "session/tabulka_skore.h"

class QLabel;
class QPushButton;
class QTableWidget;

// "Najlepsie skore": the ten best games, the newest entry highlighted. Each entry's replay is
// played again off the game's thread while the window is open, and the entry says whether it
// gives its score. "Prehrat" plays the chosen entry's replay in the main window.
class ToknoSkore : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(ToknoSkore)

 public:
  explicit ToknoSkore(QWidget* rodic = nullptr);

  // Shows the table; zvyraznene is the row to highlight, or -1.
  void ukaz(const TtabulkaSkore& tabulka, int zvyraznene);

  // Called with the replay file of the entry to play, and its date and player for the notice.
  std::function<void(const QString& subor, const QString& popis)> naPrehratie;

 private:
  void overZaznamy();
  void prehrat();
  void prelozTexty();

 protected:
  void changeEvent(QEvent* udalost) override;

 private:
  QTableWidget* tabulka_;
  QPushButton* prehrat_;
  QPushButton* zavriet_;
  TtabulkaSkore zapisy_;
  int zvyraznene_ = -1;
  int generacia_ = 0;  // results of an earlier showing are dropped
};
