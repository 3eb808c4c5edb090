/*
 * Reads a file whole under a size limit and reports a failure twice, in English and translated.
 * The result starts as neotvoreny and becomes precitany only at the very end.
 */
#include "app/cely_subor.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// Uses a larger unit only when it divides evenly: 4194304 gives "4 MiB", but 1536 gives "1536
// bytes".
QString velkost(qint64 bajty) {
  if (bajty % (1 << 20) == 0) return QString::number(bajty >> 20) + " MiB";
  if (bajty % (1 << 10) == 0) return QString::number(bajty >> 10) + " KiB";
  return QString::number(bajty) + " bytes";
}

}  // namespace

CelySubor citajCelySubor(const QString& cesta, qint64 najviac) {
  CelySubor s;
  QFile f(cesta);
  if (!f.open(QIODevice::ReadOnly)) {
    s.chyba = "cannot be read: " + f.errorString();
    s.preHraca =
        QCoreApplication::translate("CelySubor", "neda sa precitat: %1").arg(f.errorString());
    return s;
  }
  // One byte more than allowed tells a file of the largest size from a larger one.
  s.obsah = f.read(najviac + 1);
  if (s.obsah.size() > najviac) {
    s.obsah.clear();
    s.stav = CelySubor::Stav::velky;
    s.chyba = "larger than " + velkost(najviac);
    s.preHraca = QCoreApplication::translate("CelySubor", "je vacsi ako %1").arg(velkost(najviac));
    return s;
  }
  // A read can fail after some bytes have come; they are dropped, so obsah is never a part of a
  // file.
  if (f.error() != QFileDevice::NoError) {
    s.obsah.clear();
    s.chyba = "cannot be read: " + f.errorString();
    s.preHraca =
        QCoreApplication::translate("CelySubor", "neda sa precitat: %1").arg(f.errorString());
    return s;
  }
  s.stav = CelySubor::Stav::precitany;
  return s;
}
