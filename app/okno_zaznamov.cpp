/*
 * Lists the recorded games from the replay folder and lets one be watched, copied elsewhere, or a
 * replay opened from any folder. ukaz reads every file anew and fills the table and subory_ side
 * by side; zvoleny turns the current row back into a path through subory_, and both prehrat and
 * ulozitAko start from it. Watching ends in naPrehratie, which receives only a path and a caption.
 */
#include "app/okno_zaznamov.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstdio>

#include "app/cely_subor.h"
#include "app/tabulka_hier.h"
#include "app/zaznamy_hier.h"
#include "session/ulozisko_zaznamov.h"

namespace {

// The order must match the header labels in prelozTexty and the values in ukaz; pocetStlpcov stays
// last because it is the column count, 4.
enum Stlpec { datum, level, skore, koniec, pocetStlpcov };

QString akoSkoncila(Tzaznam::Koniec ako) {
  switch (ako) {
    case Tzaznam::Koniec::koniecHry:
      return ToknoZaznamov::tr("koniec hry");
    case Tzaznam::Koniec::nova:
      return ToknoZaznamov::tr("nova hra");
    case Tzaznam::Koniec::odchod:
      return ToknoZaznamov::tr("odchod z hry");
  }
  return {};
}

}  // namespace

ToknoZaznamov::ToknoZaznamov(QWidget* rodic) : QDialog(rodic) {
  tabulka_ = tabulkaHier(pocetStlpcov, this);

  auto* tlacidla = new QDialogButtonBox(this);
  prehrat_ = tlacidla->addButton(QString(), QDialogButtonBox::ActionRole);
  ulozit_ = tlacidla->addButton(QString(), QDialogButtonBox::ActionRole);
  otvorit_ = tlacidla->addButton(QString(), QDialogButtonBox::ActionRole);
  zavriet_ = tlacidla->addButton(QString(), QDialogButtonBox::RejectRole);
  connect(prehrat_, &QPushButton::clicked, this, [this] { prehrat(); });
  connect(ulozit_, &QPushButton::clicked, this, [this] { ulozitAko(); });
  connect(otvorit_, &QPushButton::clicked, this, [this] { otvoritSubor(); });
  connect(tlacidla, &QDialogButtonBox::rejected, this, &QDialog::hide);
  connect(tabulka_, &QTableWidget::cellDoubleClicked, this, [this] { prehrat(); });

  auto* rozlozenie = new QVBoxLayout(this);
  rozlozenie->addWidget(tabulka_);
  rozlozenie->addWidget(tlacidla);
  resize(560, 380);
  prelozTexty();
}

void ToknoZaznamov::prelozTexty() {
  setWindowTitle(tr("Zaznamy hier"));
  tabulka_->setHorizontalHeaderLabels({tr("Datum"), tr("Level"), tr("Skore"), tr("Ako skoncila")});
  prehrat_->setText(tr("&Prehrat"));
  ulozit_->setText(tr("&Ulozit ako..."));
  otvorit_->setText(tr("&Otvorit subor..."));
  zavriet_->setText(tr("Zavriet"));
  if (isVisible()) ukaz();
}

void ToknoZaznamov::changeEvent(QEvent* udalost) {
  QDialog::changeEvent(udalost);
  if (udalost->type() == QEvent::LanguageChange) prelozTexty();
}

void ToknoZaznamov::ukaz() {
  zaznamyHier::Tpriecinok priecinok;
  std::vector<std::string> mena = TzaznamyHier(priecinok).mena();
  // Cleared with the refill, since subory_[r] has to be the file of table row r.
  subory_.clear();
  tabulka_->setRowCount(static_cast<int>(mena.size()));
  int r = 0;
  // Walking from the back puts the last name in row 0, while r counts up: of three names, the
  // third goes to row 0 and the first to row 2.
  for (auto m = mena.rbegin(); m != mena.rend(); ++m, ++r) {
    const QString subor = zaznamyHier::subor(*m);
    subory_ << subor;
    zaznamyHier::ChybaZaznamu chyba;
    // A file that cannot be read still gets a row: its date comes from the name, level and score
    // stay blank, and every cell's tooltip gives the reason.
    const std::optional<Tzaznam> z = zaznamyHier::nacitaj(subor, chyba);
    const QString hodnoty[pocetStlpcov] = {
        QString::fromStdString(TzaznamyHier::datum(*m)),
        z ? QString::number(z->koniec.level) : QString(),
        z ? QString::number(z->koniec.skore) : QString(),
        z ? akoSkoncila(z->ako) : tr("poskodeny zaznam"),
    };
    for (int s = 0; s < pocetStlpcov; ++s) {
      auto* bunka = new QTableWidgetItem(hodnoty[s]);
      if (!z) bunka->setToolTip(chyba.preHraca);
      tabulka_->setItem(r, s, bunka);
    }
  }
  tabulka_->resizeColumnsToContents();
  tabulka_->selectRow(0);
  prehrat_->setEnabled(!subory_.isEmpty());
  ulozit_->setEnabled(!subory_.isEmpty());
  show();
  raise();
  activateWindow();
}

QString ToknoZaznamov::zvoleny() const {
  const int r = tabulka_->currentRow();
  // With no current row, currentRow is -1 and the result is an empty string, which the callers
  // take as nothing chosen.
  return r >= 0 && r < subory_.size() ? subory_[r] : QString();
}

void ToknoZaznamov::prehrat() {
  const QString subor = zvoleny();
  // Tested before hide, so that the window does not vanish when there is nothing to play or no one
  // to play it.
  if (subor.isEmpty() || !naPrehratie) return;
  hide();
  naPrehratie(subor, tabulka_->item(tabulka_->currentRow(), datum)->text());
}

void ToknoZaznamov::ulozitAko() {
  const QString subor = zvoleny();
  if (subor.isEmpty()) return;
  const QString kam = QFileDialog::getSaveFileName(
      this, tr("Ulozit zaznam ako"), QDir::homePath() + "/" + QFileInfo(subor).fileName(),
      tr("Zaznamy hier (*.replay)"));
  // The dialog returns an empty path when the player cancels.
  if (kam.isEmpty()) return;
  const CelySubor obsah = citajCelySubor(subor, Tzaznam::najvacsiSubor);
  QSaveFile ciel(kam);
  // The order matters: the target is opened only once the source has been read in full, and a
  // short write stops before commit. QSaveFile replaces the file at kam only in commit, so a
  // failure before that leaves an existing one as it was.
  if (obsah.stav != CelySubor::Stav::precitany || !ciel.open(QIODevice::WriteOnly) ||
      ciel.write(obsah.obsah) != obsah.obsah.size() || !ciel.commit()) {
    // An empty obsah.chyba means that the reading went well, so the reason is taken from the
    // target.
    std::fprintf(stderr, "nauvik: cannot copy %s to %s: %s\n", qPrintable(subor), qPrintable(kam),
                 qPrintable(obsah.chyba.isEmpty() ? ciel.errorString() : obsah.chyba));
    QMessageBox::warning(this, "Nauvik",
                         tr("Zaznam sa nepodarilo ulozit do %1.").arg(QFileInfo(kam).fileName()));
  }
}

void ToknoZaznamov::otvoritSubor() {
  const QString subor = QFileDialog::getOpenFileName(this, tr("Otvorit zaznam hry"),
                                                     QDir::homePath(),
                                                     tr("Zaznamy hier (*.replay);;Vsetky subory (*)"));
  if (subor.isEmpty() || !naPrehratie) return;
  hide();
  // The file belongs to no row and so has no date cell; its name serves as the caption.
  naPrehratie(subor, QFileInfo(subor).fileName());
}
