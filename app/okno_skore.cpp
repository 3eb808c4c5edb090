#include "app/okno_skore.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QThreadPool>
#include <QVBoxLayout>

#include "app/cely_subor.h"
#include "app/subor_skore.h"
#include "replay/zaznam.h"
#include "session/dokaz.h"

namespace {

enum Stlpec { poradie, meno, skore, level, obtiaznost, datum, overenie, pocetStlpcov };

QString menoObtiaznosti(int32_t o) {
  switch (o) {
    case 1:
      return ToknoSkore::tr("lahka");
    case 3:
      return ToknoSkore::tr("tazka");
    default:
      return ToknoSkore::tr("normalna");
  }
}

// Plays an entry's replay again and says whether it gives the entry's game.
QString over(const QString& subor, const ZapisSkore& zapis) {
  const CelySubor f = citajCelySubor(subor, Tzaznam::najvacsiSubor);
  if (f.stav == CelySubor::Stav::neotvoreny) return ToknoSkore::tr("no replay");
  if (f.stav == CelySubor::Stav::velky) return ToknoSkore::tr("damaged replay (too large)");
  const VerdiktDokazu v = dokazZapis(f.obsah.toStdString(), zapis.skore, zapis.level);
  switch (v.druh) {
    case VerdiktDokazu::Druh::dokazane:
      return ToknoSkore::tr("proved");
    case VerdiktDokazu::Druh::rozchod:
      return ToknoSkore::tr("does not reproduce (tick %1)").arg(v.cislo);
    case VerdiktDokazu::Druh::poskodeny:
      return ToknoSkore::tr("damaged replay (line %1)").arg(v.cislo);
    case VerdiktDokazu::Druh::iny:
      return ToknoSkore::tr("another game's replay");
    case VerdiktDokazu::Druh::inePravidla:
      return ToknoSkore::tr("recorded with other rules (version %1)").arg(v.cislo);
  }
  return {};
}

}  // namespace

ToknoSkore::ToknoSkore(QWidget* rodic) : QDialog(rodic) {
  setWindowTitle(tr("Najlepsie skore"));
  tabulka_ = new QTableWidget(0, pocetStlpcov, this);
  tabulka_->setHorizontalHeaderLabels(
      {"#", tr("Meno"), tr("Skore"), tr("Level"), tr("Obtiaznost"), tr("Datum"), tr("Zaznam")});
  tabulka_->verticalHeader()->hide();
  tabulka_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabulka_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabulka_->setSelectionMode(QAbstractItemView::SingleSelection);
  tabulka_->horizontalHeader()->setStretchLastSection(true);

  auto* tlacidla = new QDialogButtonBox(QDialogButtonBox::Close, this);
  prehrat_ = tlacidla->addButton(tr("&Prehrat"), QDialogButtonBox::ActionRole);
  connect(prehrat_, &QPushButton::clicked, this, [this] { prehrat(); });
  connect(tlacidla, &QDialogButtonBox::rejected, this, &QDialog::hide);
  connect(tabulka_, &QTableWidget::cellDoubleClicked, this, [this] { prehrat(); });

  auto* rozlozenie = new QVBoxLayout(this);
  rozlozenie->addWidget(tabulka_);
  rozlozenie->addWidget(tlacidla);
  resize(720, 380);
}

void ToknoSkore::ukaz(const TtabulkaSkore& tabulka, int zvyraznene) {
  zapisy_ = tabulka;
  const auto& zapisy = zapisy_.zapisy();
  tabulka_->setRowCount(static_cast<int>(zapisy.size()));
  for (int r = 0; r < static_cast<int>(zapisy.size()); ++r) {
    const ZapisSkore& z = zapisy[static_cast<size_t>(r)];
    const QString hodnoty[pocetStlpcov] = {
        QString::number(r + 1),
        z.meno.empty() ? tr("(bez mena)") : QString::fromStdString(z.meno),
        QString::number(z.skore),
        QString::number(z.level),
        menoObtiaznosti(z.obtiaznost),
        QString::fromStdString(z.datum).replace('T', ' '),
        z.zaznam.empty() ? tr("no replay") : tr("checking..."),
    };
    for (int s = 0; s < pocetStlpcov; ++s) {
      auto* bunka = new QTableWidgetItem(hodnoty[s]);
      if (r == zvyraznene) {
        QFont f = bunka->font();
        f.setBold(true);
        bunka->setFont(f);
        bunka->setBackground(QColor(255, 236, 140));
      }
      tabulka_->setItem(r, s, bunka);
    }
  }
  tabulka_->resizeColumnsToContents();
  tabulka_->selectRow(zvyraznene >= 0 ? zvyraznene : 0);
  prehrat_->setEnabled(!zapisy.empty());
  show();
  raise();
  activateWindow();
  overZaznamy();
}

void ToknoSkore::overZaznamy() {
  const int generacia = ++generacia_;
  QPointer<ToknoSkore> okno(this);
  const auto& zapisy = zapisy_.zapisy();
  for (int r = 0; r < static_cast<int>(zapisy.size()); ++r) {
    const ZapisSkore z = zapisy[static_cast<size_t>(r)];
    if (z.zaznam.empty()) continue;
    const QString subor = suborSkore::priecinokZaznamov() + "/" + QString::fromStdString(z.zaznam);
    // Off the game's thread: the rules keep their scene, generator and settings per thread.
    QThreadPool::globalInstance()->start([okno, generacia, r, subor, z] {
      const QString vysledok = over(subor, z);
      QMetaObject::invokeMethod(qApp, [okno, generacia, r, vysledok] {
        if (okno == nullptr || okno->generacia_ != generacia) return;
        if (QTableWidgetItem* b = okno->tabulka_->item(r, overenie)) b->setText(vysledok);
      });
    });
  }
}

void ToknoSkore::prehrat() {
  const int r = tabulka_->currentRow();
  const auto& zapisy = zapisy_.zapisy();
  if (r < 0 || r >= static_cast<int>(zapisy.size()) || !naPrehratie) return;
  const std::string& zaznam = zapisy[static_cast<size_t>(r)].zaznam;
  if (zaznam.empty()) return;
  hide();
  naPrehratie(suborSkore::priecinokZaznamov() + "/" + QString::fromStdString(zaznam));
}
