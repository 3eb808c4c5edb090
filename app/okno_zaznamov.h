#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <functional>

class QPushButton;
class QTableWidget;

// "Zaznamy hier": the games recorded (the newest first) with their date, level, score and how
// each ended. "Prehrat" watches the chosen one in the main window, "Ulozit ako..." keeps a copy
// where the player wants it, "Otvorit subor..." watches a replay from elsewhere.
class ToknoZaznamov : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(ToknoZaznamov)

 public:
  explicit ToknoZaznamov(QWidget* rodic = nullptr);

  // Reads the replay folder anew and shows the list.
  void ukaz();

  // Called with the replay file to watch, and its date for the notice.
  std::function<void(const QString& subor, const QString& popis)> naPrehratie;

 protected:
  void changeEvent(QEvent* udalost) override;

 private:
  void prelozTexty();
  QString zvoleny() const;
  void prehrat();
  void ulozitAko();
  void otvoritSubor();

  QTableWidget* tabulka_;
  QPushButton* prehrat_;
  QPushButton* ulozit_;
  QPushButton* otvorit_;
  QPushButton* zavriet_;
  QStringList subory_;  // the rows' files
};
