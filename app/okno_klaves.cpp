/*
 * Lets the player edit a working copy of the key assignment, klavesy_, in a table with one row for
 * an action and one column for each of its key places. A change runs from the table or a button
 * through zachytKlavesu, which waits for a key, to zmen, which checks it for conflicts, and then
 * to obnovTabulku, which redraws the cells from the copy. Row and column numbers serve directly as
 * the indices of action and place. The copy is handed out through naUlozenie only when ulozit
 * accepts it, so closing the dialog any other way drops the edits. ukaz loads the copy and the
 * reserved keys each time the dialog opens.
 */
#include "app/okno_klaves.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/about.h"
#include "platform/vstup.h"

namespace {

// Waits for one key and ends with its code; every key counts, Esc and Tab too, so it is left
// with the mouse ("Zrusit").
class TzachytenieKlavesy : public QDialog {
 public:
  // rodic must not be null: its window title is taken over.
  TzachytenieKlavesy(const QString& text, const QString& zrusit, QWidget* rodic) : QDialog(rodic) {
    setWindowTitle(rodic->windowTitle());
    auto* rozlozenie = new QVBoxLayout(this);
    rozlozenie->addWidget(new QLabel(text, this));
    auto* tlacidlo = new QPushButton(zrusit, this);
    // With no child that takes focus, key presses go to the dialog itself and reach event() below;
    // Space cannot press the button.
    tlacidlo->setFocusPolicy(Qt::NoFocus);
    tlacidlo->setAutoDefault(false);
    // 0 is also the result when the window is closed, and no key has it as its code, so the caller
    // reads both as "nothing chosen".
    connect(tlacidlo, &QPushButton::clicked, this, [this] { done(0); });
    rozlozenie->addWidget(tlacidlo, 0, Qt::AlignRight);
  }

 protected:
  bool event(QEvent* udalost) override {
    if (udalost->type() == QEvent::ShortcutOverride) {
      udalost->accept();  // no shortcut takes the key being chosen
      return true;
    }
    // Caught here and not in keyPressEvent, because QWidget::event would use Tab to move the focus
    // and QDialog would close on Esc.
    if (udalost->type() == QEvent::KeyPress) {
      const auto* k = static_cast<QKeyEvent*>(udalost);
      const uint8_t kod = virtualnyKod(k->key(), k->modifiers().testFlag(Qt::KeypadModifier));
      // Auto-repeat is skipped so that an Enter or Space still held down from opening this dialog
      // is not taken as the choice. A key with code 0 has no place in the assignment, and the
      // dialog goes on waiting.
      if (!k->isAutoRepeat() && kod != 0) done(kod);
      return true;
    }
    return QDialog::event(udalost);
  }
};

}  // namespace

ToknoKlaves::ToknoKlaves(QWidget* rodic) : QDialog(rodic) {
  // The main window waits: none of its keys or menus while the keys change.
  setWindowModality(Qt::WindowModal);
  tabulka_ = new QTableWidget(pocetAkcii, klavesNaAkciu, this);
  // Cells only mirror klavesy_; text typed into one would never reach it.
  tabulka_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabulka_->setSelectionMode(QAbstractItemView::SingleSelection);
  tabulka_->setTabKeyNavigation(false);  // Tab leaves the table, for OK
  tabulka_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  tabulka_->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // The filter sees a key press before the table does, so eventFilter can take Enter and Delete
  // for itself.
  tabulka_->installEventFilter(this);
  connect(tabulka_, &QTableWidget::cellDoubleClicked, this, [this] { zachytKlavesu(); });

  auto* tlacidla = new QDialogButtonBox(this);
  // The buttons start without text; prelozTexty at the end of the constructor names them, and
  // names them again when the language changes.
  ok_ = tlacidla->addButton(QString(), QDialogButtonBox::AcceptRole);
  zrusit_ = tlacidla->addButton(QString(), QDialogButtonBox::RejectRole);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, [this] { ulozit(); });
  connect(zrusit_, &QPushButton::clicked, this, &QDialog::reject);

  zmenit_ = new QPushButton(this);
  odobrat_ = new QPushButton(this);
  predvolene_ = new QPushButton(this);
  // Without autoDefault, Enter on one of these buttons presses the default OK; Space still presses
  // the button itself.
  for (QPushButton* b : {zmenit_, odobrat_, predvolene_}) b->setAutoDefault(false);
  connect(zmenit_, &QPushButton::clicked, this, [this] { zachytKlavesu(); });
  connect(odobrat_, &QPushButton::clicked, this, [this] {
    odober(static_cast<AkciaHraca>(tabulka_->currentRow()), tabulka_->currentColumn());
  });
  connect(predvolene_, &QPushButton::clicked, this, [this] { predvolene(); });

  auto* uprava = new QHBoxLayout;
  uprava->addWidget(zmenit_);
  uprava->addWidget(odobrat_);
  uprava->addStretch();
  uprava->addWidget(predvolene_);
  auto* rozlozenie = new QVBoxLayout(this);
  rozlozenie->addWidget(tabulka_);
  rozlozenie->addLayout(uprava);
  rozlozenie->addWidget(tlacidla);
  // From the table Tab goes to OK first: choose, press the key, Tab, Enter.
  setTabOrder(tabulka_, ok_);
  setTabOrder(ok_, zrusit_);
  setTabOrder(zrusit_, zmenit_);
  setTabOrder(zmenit_, odobrat_);
  setTabOrder(odobrat_, predvolene_);
  resize(520, 340);
  prelozTexty();
}

QString ToknoKlaves::nazovAkcie(AkciaHraca akcia) {
  return prelozKus(popisAkcie(akcia));
}

QString ToknoKlaves::nazovKlavesy(uint8_t kod) {
  return prelozKus(menoKlavesyPomoci(kod));
}

void ToknoKlaves::prelozTexty() {
  setWindowTitle(tr("Klavesy"));
  for (int s = 0; s < klavesNaAkciu; ++s)
    tabulka_->setHorizontalHeaderItem(s, new QTableWidgetItem(tr("Klavesa %1").arg(s + 1)));
  for (int a = 0; a < pocetAkcii; ++a)
    tabulka_->setVerticalHeaderItem(a,
                                    new QTableWidgetItem(nazovAkcie(static_cast<AkciaHraca>(a))));
  zmenit_->setText(tr("&Zmenit..."));
  odobrat_->setText(tr("&Odobrat"));
  predvolene_->setText(tr("&Predvolene"));
  ok_->setText(tr("OK"));
  zrusit_->setText(tr("Zrusit"));
  obnovTabulku();
}

void ToknoKlaves::changeEvent(QEvent* udalost) {
  QDialog::changeEvent(udalost);
  // Qt sends this event when a translator is installed or removed. Edits not yet saved survive it,
  // since the table is refilled from klavesy_.
  if (udalost->type() == QEvent::LanguageChange) prelozTexty();
}

// Both arguments are kept as copies, and any unsaved edits from before are replaced. vyhradene
// maps a key's code to the menu item that owns it, for the message in zmen.
void ToknoKlaves::ukaz(const TklavesyHraca& klavesy, std::map<uint8_t, QString> vyhradene) {
  klavesy_ = klavesy;
  vyhradene_ = std::move(vyhradene);
  obnovTabulku();
  tabulka_->setCurrentCell(0, 0);
  tabulka_->setFocus();
  show();
  raise();
  activateWindow();
}

void ToknoKlaves::obnovTabulku() {
  for (int a = 0; a < pocetAkcii; ++a)
    for (int s = 0; s < klavesNaAkciu; ++s) {
      // Code 0 marks an empty place and gives an empty cell.
      const uint8_t kod = klavesy_.akcie[a][s];
      tabulka_->setItem(a, s, new QTableWidgetItem(kod != 0 ? nazovKlavesy(kod) : QString()));
    }
}

void ToknoKlaves::odmietni(const QString& sprava) {
  QMessageBox::warning(this, windowTitle(), sprava);
}

// Returns false, with klavesy_ unchanged, after telling the player why a key is refused. miesto is
// used as an index unchecked, and kod should not be 0: places are emptied by odober.
bool ToknoKlaves::zmen(AkciaHraca akcia, int miesto, uint8_t kod) {
  KlavesyAkcie& vlastne = klavesy_[akcia];
  // Choosing the key already in this place succeeds before the checks, so it brings no message
  // even if the key is also reserved.
  if (kod == vlastne[miesto]) return true;
  if (const auto ina = koliziaKlavesy(klavesy_, akcia, kod)) {
    odmietni(tr("Klavesa %1 uz patri akcii \"%2\". Najprv ju zmen tam.")
                 .arg(nazovKlavesy(kod), nazovAkcie(*ina)));
    return false;
  }
  if (const auto it = vyhradene_.find(kod); it != vyhradene_.end()) {
    odmietni(tr("Klavesa %1 patri polozke menu \"%2\".").arg(nazovKlavesy(kod), it->second));
    return false;
  }
  // The action's own other places are checked last: if place 1 holds the key and it is chosen for
  // place 0, s = 1 matches and the key is refused.
  for (int s = 0; s < klavesNaAkciu; ++s) {
    if (s != miesto && vlastne[s] == kod) {
      odmietni(tr("Klavesa %1 uz patri akcii \"%2\".").arg(nazovKlavesy(kod), nazovAkcie(akcia)));
      return false;
    }
  }
  vlastne[miesto] = kod;
  obnovTabulku();
  return true;
}

void ToknoKlaves::odober(AkciaHraca akcia, int miesto) {
  const int a = static_cast<int>(akcia);
  // With no current cell the table reports row and column -1, and the callers pass these on, so
  // the range is checked here before indexing.
  if (a < 0 || a >= pocetAkcii || miesto < 0 || miesto >= klavesNaAkciu) return;
  klavesy_[akcia][miesto] = 0;
  obnovTabulku();
}

// Replaces only the working copy; the defaults take effect when OK is pressed, and cancelling
// still drops them.
void ToknoKlaves::predvolene() {
  klavesy_ = TklavesyHraca::predvolene();
  obnovTabulku();
}

void ToknoKlaves::zachytKlavesu() {
  const int a = tabulka_->currentRow();
  const int s = tabulka_->currentColumn();
  if (a < 0 || s < 0) return;
  const auto akcia = static_cast<AkciaHraca>(a);
  TzachytenieKlavesy zachytenie(tr("Stlac novu klavesu pre \"%1\".").arg(nazovAkcie(akcia)),
                                tr("Zrusit"), this);
  // exec() blocks until a key is pressed or the dialog is left; its result is the key's code,
  // which came from a uint8_t and so fits the cast below. A refusal by zmen has already been
  // shown, so its return value is not needed.
  const int kod = zachytenie.exec();
  if (kod > 0) zmen(akcia, s, static_cast<uint8_t>(kod));
  // Focus goes back to the table so that the next Enter, Delete or Tab works from the same cell.
  tabulka_->setFocus();
}

void ToknoKlaves::ulozit() {
  // An action without a key could not be played.
  for (int a = 0; a < pocetAkcii; ++a) {
    bool nejaka = false;
    // One nonzero code is enough: an action with places {0, 0} is refused, {0, 65} passes.
    for (uint8_t kod : klavesy_.akcie[a]) nejaka = nejaka || kod != 0;
    if (!nejaka) {
      odmietni(tr("Akcia \"%1\" nema ziadnu klavesu.").arg(nazovAkcie(static_cast<AkciaHraca>(a))));
      // The dialog stays open with the edits kept, so the player can add the missing key.
      return;
    }
  }
  if (naUlozenie) naUlozenie(klavesy_);
  accept();
}

bool ToknoKlaves::eventFilter(QObject* ciel, QEvent* udalost) {
  // In the table Enter or Space chooses the place to change, Delete or Backspace empties it.
  if (ciel == tabulka_ && udalost->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(udalost)->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Space:
        zachytKlavesu();
        // The event ends here; passed on, Enter could reach the dialog and press its default OK.
        return true;
      case Qt::Key_Delete:
      case Qt::Key_Backspace:
        odober(static_cast<AkciaHraca>(tabulka_->currentRow()), tabulka_->currentColumn());
        return true;
      default:
        break;
    }
  }
  return QDialog::eventFilter(ciel, udalost);
}
