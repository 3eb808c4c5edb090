#include "app/hra_do_sveta.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>

#include "replay/zaznam.h"
#include "session/tabulka_skore.h"

namespace hraDoSveta {

QCheckBox* ponukni(QInputDialog& otazka, const QString& adresa) {
  auto* ponuka = new QCheckBox(
      QCoreApplication::translate("hraDoSveta",
                                  "Poslat aj do svetovej tabulky (na server %1 sa posle meno, "
                                  "skore a zaznam tejto hry)")
          .arg(adresa),
      &otazka);
  if (auto* rozlozenie = qobject_cast<QBoxLayout*>(otazka.layout()))
    rozlozenie->insertWidget(rozlozenie->count() - 1, ponuka);
  // Tab goes from the name to the offer, as they stand.
  if (auto* pole = otazka.findChild<QLineEdit*>()) QWidget::setTabOrder(pole, ponuka);
  return ponuka;
}

PolozkaOdoslania polozka(const Trelacia::KoniecHry& koniec, const std::string& meno,
                         const std::string& datum) {
  PolozkaOdoslania hra;
  hra.meno = upravMeno(meno);
  hra.skore = koniec.skore;
  hra.level = koniec.level;
  hra.obtiaznost = koniec.obtiaznost;
  hra.datum = datum;
  hra.zaznam = zapisZaznam(koniec.zaznam);
  return hra;
}

}  // namespace hraDoSveta
