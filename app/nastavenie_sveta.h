#pragma once

#include <QCoreApplication>
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;

// "Nastavenia > Svetove skore...": whether games go to the world's score table, and the
// server's address. The address is checked before the dialog closes.
class TnastavenieSveta : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TnastavenieSveta)

 public:
  explicit TnastavenieSveta(QWidget* rodic = nullptr);

  // Shows the dialog with these values; true and the new ones when the player confirms.
  bool zmen(bool& zapnute, QString& adresa);

 private:
  QCheckBox* zapnute_;
  QLineEdit* adresa_;
  QLabel* chyba_;
};
