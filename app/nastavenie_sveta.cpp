#include "app/nastavenie_sveta.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/nastavenia_hodnoty.h"

TnastavenieSveta::TnastavenieSveta(QWidget* rodic) : QDialog(rodic) {
  setWindowTitle(tr("Svetove skore"));
  zapnute_ = new QCheckBox(tr("Posielat moje hry do svetovej tabulky"), this);
  auto* vysvetlenie = new QLabel(
      tr("Po kazdej hre, ktora vojde do tabulky, sa na server posle meno, skore a zaznam hry. "
         "Server hru prehra a skore zapise, ked ho zaznam naozaj dava."),
      this);
  vysvetlenie->setWordWrap(true);
  vysvetlenie->setTextFormat(Qt::PlainText);
  adresa_ = new QLineEdit(this);
  chyba_ = new QLabel(this);
  chyba_->setTextFormat(Qt::PlainText);
  chyba_->setStyleSheet("color: #b00000");
  chyba_->hide();
  auto* tlacidla = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  tlacidla->button(QDialogButtonBox::Ok)->setText(tr("OK"));
  tlacidla->button(QDialogButtonBox::Cancel)->setText(tr("Zrusit"));
  connect(tlacidla, &QDialogButtonBox::accepted, this, [this] {
    if (!citajAdresu(adresa_->text().trimmed().toStdString())) {
      chyba_->setText(tr("Adresa servera sa zacina http:// alebo https://."));
      chyba_->show();
      return;
    }
    accept();
  });
  connect(tlacidla, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* formular = new QFormLayout;
  formular->addRow(tr("Adresa servera:"), adresa_);
  auto* rozlozenie = new QVBoxLayout(this);
  rozlozenie->addWidget(zapnute_);
  rozlozenie->addWidget(vysvetlenie);
  rozlozenie->addLayout(formular);
  rozlozenie->addWidget(chyba_);
  rozlozenie->addWidget(tlacidla);
  resize(480, sizeHint().height());
}

bool TnastavenieSveta::zmen(bool& zapnute, QString& adresa) {
  zapnute_->setChecked(zapnute);
  adresa_->setText(adresa);
  chyba_->hide();
  if (exec() != QDialog::Accepted) return false;
  zapnute = zapnute_->isChecked();
  adresa = adresa_->text().trimmed();
  return true;
}
