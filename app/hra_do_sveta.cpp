/*
 * Adds a checkbox to a name dialog that already exists and returns it, so the caller can read the
 * answer.
 */
#include "app/hra_do_sveta.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>

namespace hraDoSveta {

QCheckBox* ponukni(QInputDialog& otazka, const QString& adresa) {
  auto* ponuka = new QCheckBox(
      QCoreApplication::translate("hraDoSveta",
                                  "Poslat aj do svetovej tabulky (na server %1 sa posle meno, "
                                  "skore a zaznam tejto hry)")
          .arg(adresa),
      &otazka);
  // The last item of the layout is taken to be the buttons, so the offer goes in just before it.
  if (auto* rozlozenie = qobject_cast<QBoxLayout*>(otazka.layout()))
    rozlozenie->insertWidget(rozlozenie->count() - 1, ponuka);
  // Tab goes from the name to the offer, as they stand.
  if (auto* pole = otazka.findChild<QLineEdit*>()) QWidget::setTabOrder(pole, ponuka);
  return ponuka;
}

}  // namespace hraDoSveta
