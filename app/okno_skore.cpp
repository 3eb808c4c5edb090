/*
 * Lists the best games and marks each recorded one by whether its recording, played through again,
 * gives the stored score and level. ukaz copies the table, fills the rows, shows the window and
 * lastly calls overZaznamy, which gives the global thread pool one job for each entry with a
 * recording. A job works on copies and posts its result back to the GUI thread, where generacia_
 * tells whether it still belongs to the rows on show. Playing an entry hides the window and passes
 * a file and a caption to naPrehratie.
 */
#include "app/okno_skore.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QThreadPool>
#include <QVBoxLayout>

#include "app/cely_subor.h"
#include "app/karta_sveta.h"
#include "app/subor_skore.h"
#include "app/tabulka_hier.h"
#include "replay/zaznam.h"
#include "session/dokaz.h"

namespace {

// The order must match the header labels in prelozTexty and the values in ukaz; pocetStlpcov stays
// last because it serves as the column count, 7.
enum Stlpec { poradie, meno, skore, level, obtiaznost, datum, overenie, pocetStlpcov };

// Every value but 1 and 3 reads as normal, so an out-of-range difficulty still gets a word.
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

// What playing an entry's replay again says of it: a word for the table, and its explanation.
struct Overenie {
  QString text;
  QString vysvetlenie;
};

// Plays an entry's replay again and says whether it gives the entry's game.
Overenie over(const QString& subor, const ZapisSkore& zapis) {
  const CelySubor f = citajCelySubor(subor, Tzaznam::najvacsiSubor);
  // The mark is the same as for an entry that names no recording; the tooltip tells the two apart.
  if (f.stav == CelySubor::Stav::neotvoreny) {
    return {ToknoSkore::tr("bez zaznamu"), ToknoSkore::tr("Zaznam tejto hry sa nenasiel.")};
  }
  const QString poskodeny = ToknoSkore::tr("poskodeny zaznam");
  if (f.stav == CelySubor::Stav::velky) {
    return {poskodeny, ToknoSkore::tr("Subor so zaznamom je prilis velky.")};
  }
  // What v.cislo counts depends on the verdict: a tick for rozchod, a line for poskodeny, a rules
  // version for inePravidla.
  const VerdiktDokazu v = dokazZapis(f.obsah.toStdString(), zapis.skore, zapis.level);
  switch (v.druh) {
    case VerdiktDokazu::Druh::dokazane:
      return {ToknoSkore::tr("overene"),
              ToknoSkore::tr("Zaznam hry prehraty znova dava presne toto skore a level.")};
    case VerdiktDokazu::Druh::rozchod:
      return {ToknoSkore::tr("nezhoduje sa"),
              ToknoSkore::tr("Zaznam prehraty znova sa od tiku %1 rozchadza s hrou, ktoru "
                             "zaznamenal: toto skore z neho nevyjde.")
                  .arg(v.cislo)};
    case VerdiktDokazu::Druh::poskodeny:
      return {poskodeny, ToknoSkore::tr("Zaznam sa neda precitat (riadok %1).").arg(v.cislo)};
    case VerdiktDokazu::Druh::iny:
      return {ToknoSkore::tr("ina hra"), ToknoSkore::tr("Zaznam patri inej hre ako tato.")};
    case VerdiktDokazu::Druh::inePravidla:
      return {ToknoSkore::tr("ine pravidla"),
              ToknoSkore::tr("Hra bola zaznamenana s inymi pravidlami (verzia %1).").arg(v.cislo)};
  }
  return {};
}

}  // namespace

ToknoSkore::ToknoSkore(Todosielac* odosielac, QWidget* rodic) : QDialog(rodic) {
  karty_ = new QTabWidget(this);
  tabulka_ = tabulkaHier(pocetStlpcov, this);
  svet_ = new TkartaSveta(odosielac, this);
  svet_->naPrehratie = [this](const QString& subor, const QString& popis) {
    hide();
    if (naPrehratie) naPrehratie(subor, popis);
  };
  // The tabs are added before currentChanged is connected, because adding the first one emits it
  // and the handler uses prehrat_, which is not made yet. Index 0 is this computer and 1 the
  // world, as the handlers and prehrat assume.
  karty_->addTab(tabulka_, QString());
  karty_->addTab(svet_, QString());
  // The world's table is fetched when its tab is looked at, not before.
  connect(karty_, &QTabWidget::currentChanged, this, [this](int karta) {
    // On the world tab the button goes off until naTabulku reports a game to play.
    prehrat_->setEnabled(karta == 0 && !zapisy_.zapisy().empty());
    if (karta == 1 && isVisible()) svet_->obnov();
  });
  svet_->naTabulku = [this](bool maHru) {
    // A report that comes while the local tab is on show is ignored, or it would switch the button
    // for the wrong table.
    if (karty_->currentIndex() == 1) prehrat_->setEnabled(maHru);
  };

  auto* tlacidla = new QDialogButtonBox(this);
  zavriet_ = tlacidla->addButton(QString(), QDialogButtonBox::RejectRole);
  prehrat_ = tlacidla->addButton(QString(), QDialogButtonBox::ActionRole);
  connect(prehrat_, &QPushButton::clicked, this, [this] { prehrat(); });
  connect(tlacidla, &QDialogButtonBox::rejected, this, &QDialog::hide);
  connect(tabulka_, &QTableWidget::cellDoubleClicked, this, [this] { prehrat(); });

  auto* rozlozenie = new QVBoxLayout(this);
  rozlozenie->addWidget(karty_);
  rozlozenie->addWidget(tlacidla);
  resize(720, 460);
  prelozTexty();
}

void ToknoSkore::prelozTexty() {
  setWindowTitle(tr("Najlepsie skore"));
  tabulka_->setHorizontalHeaderLabels(
      {"#", tr("Meno"), tr("Skore"), tr("Level"), tr("Obtiaznost"), tr("Datum"), tr("Zaznam")});
  tabulka_->horizontalHeaderItem(overenie)->setToolTip(
      tr("Zaznam kazdej hry sa prehra znova: overene, ked da presne jej skore a level."));
  zavriet_->setText(tr("Zavriet"));
  prehrat_->setText(tr("&Prehrat"));
  karty_->setTabText(0, tr("&Tento pocitac"));
  karty_->setTabText(1, tr("&Svet"));
  svet_->prelozTexty();
  // A table on show gets its words anew; its marks are checked again.
  if (isVisible()) ukaz(zapisy_, zvyraznene_);
}

void ToknoSkore::changeEvent(QEvent* udalost) {
  QDialog::changeEvent(udalost);
  if (udalost->type() == QEvent::LanguageChange) prelozTexty();
}

void ToknoSkore::ukaz(const TtabulkaSkore& tabulka, int zvyraznene) {
  // prelozTexty passes zapisy_ itself to redraw the rows, so this assignment must bear being given
  // its own object.
  zapisy_ = tabulka;
  zvyraznene_ = zvyraznene;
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
        z.zaznam.empty() ? tr("bez zaznamu") : tr("overuje sa..."),
    };
    for (int s = 0; s < pocetStlpcov; ++s) {
      auto* bunka = new QTableWidgetItem(hodnoty[s]);
      if (r == zvyraznene) {
        QFont f = bunka->font();
        f.setBold(true);
        bunka->setFont(f);
        bunka->setBackground(QColor(255, 236, 140));
      }
      // The table owns the item and deletes the one it replaces, so a refill also clears old
      // marks, tooltips and highlighting.
      tabulka_->setItem(r, s, bunka);
    }
  }
  tabulka_->resizeColumnsToContents();
  tabulka_->selectRow(zvyraznene >= 0 ? zvyraznene : 0);
  // Set here as well as in the tab handler, since setCurrentIndex(0) emits nothing when tab 0 is
  // already current.
  prehrat_->setEnabled(!zapisy.empty());
  karty_->setCurrentIndex(0);
  show();
  raise();
  activateWindow();
  overZaznamy();
}

void ToknoSkore::overZaznamy() {
  // Each showing gets its own number. If jobs start under 1 and ukaz runs again, generacia_
  // becomes 2 and a late result carrying 1 is dropped; otherwise it could mark row 3 with the
  // verdict on another game.
  const int generacia = ++generacia_;
  QPointer<ToknoSkore> okno(this);
  const auto& zapisy = zapisy_.zapisy();
  for (int r = 0; r < static_cast<int>(zapisy.size()); ++r) {
    // A copy, because the job may run after zapisy_ has been replaced.
    const ZapisSkore z = zapisy[static_cast<size_t>(r)];
    if (z.zaznam.empty()) continue;
    const QString subor = suborSkore::priecinokZaznamov() + "/" + QString::fromStdString(z.zaznam);
    // Off the game's thread: the rules keep their scene, generator and settings per thread.
    QThreadPool::globalInstance()->start([okno, generacia, r, subor, z] {
      const Overenie vysledok = over(subor, z);
      // Widgets may be touched only on the GUI thread. qApp lives there, so the call is queued to
      // its event loop; okno is tested inside that call, as the window may be gone by then.
      QMetaObject::invokeMethod(qApp, [okno, generacia, r, vysledok] {
        if (okno == nullptr || okno->generacia_ != generacia) return;
        if (QTableWidgetItem* b = okno->tabulka_->item(r, overenie)) {
          b->setText(vysledok.text);
          b->setToolTip(vysledok.vysvetlenie);
        }
      });
    });
  }
}

void ToknoSkore::zvolObtiaznostSveta(int obtiaznost) {
  svet_->zvolObtiaznost(obtiaznost);
}

void ToknoSkore::zmenaOdoslanych() {
  svet_->ukazMojeHry();
}

void ToknoSkore::prehrat() {
  if (karty_->currentIndex() == 1) {
    svet_->prehrat();
    return;
  }
  // currentRow is -1 when no cell is current, as in an empty table.
  const int r = tabulka_->currentRow();
  const auto& zapisy = zapisy_.zapisy();
  if (r < 0 || r >= static_cast<int>(zapisy.size()) || !naPrehratie) return;
  const ZapisSkore& z = zapisy[static_cast<size_t>(r)];
  if (z.zaznam.empty()) return;
  hide();
  // The first 16 characters of an ISO date and time are yyyy-MM-dd hh:mm, so the caption drops the
  // seconds.
  const QString datum = QString::fromStdString(z.datum).replace('T', ' ').left(16);
  naPrehratie(suborSkore::priecinokZaznamov() + "/" + QString::fromStdString(z.zaznam),
              z.meno.empty() ? datum : datum + " " + QString::fromStdString(z.meno));
}
