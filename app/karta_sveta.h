#pragma once

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class Todosielac;

// The score window's "Svet" tab: the world's best games of the chosen difficulty as the score
// server lists them, and the player's own games sent to it with their state and rank. What was
// fetched last is kept, and shown while the server cannot be reached. Each world entry can be
// watched: its replay is downloaded and played in the main window. Names are shown as text.
class TkartaSveta : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TkartaSveta)

 public:
  TkartaSveta(Todosielac* odosielac, QWidget* rodic = nullptr);
  ~TkartaSveta() override;

  void zvolObtiaznost(int obtiaznost);
  // Fetches the chosen difficulty's table anew (only when world scores are on) and shows it.
  void obnov();
  // Shows the player's own games as the queue holds them now.
  void ukazMojeHry();
  // Watches the chosen world entry.
  void prehrat();
  void prelozTexty();

  std::function<void(const QString& subor, const QString& popis)> naPrehratie;
  // The world's table was shown anew; whether it has a game to watch.
  std::function<void(bool)> naTabulku;

 private:
  void ukazTabulku(const QByteArray& json);
  void ukazZPamate(const QString& preco);

  Todosielac* odosielac_;
  QNetworkAccessManager siet_;
  QComboBox* obtiaznost_;
  QLabel* stav_;
  QTableWidget* svet_;
  QLabel* mojeNadpis_;
  QTableWidget* moje_;
  QPushButton* obnovit_;
  QStringList idRiadkov_;     // the world rows' ids
  QStringList popisRiadkov_;  // and their date and name, for the notice of a watched game
  int generacia_ = 0;         // answers to an earlier request are dropped
};
