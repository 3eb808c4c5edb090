/*
 * Translates between Qt's keys and virtual-key codes in both directions, and feeds the game's
 * keyboard from an event filter on the whole application. Key events pass from eventFilter to
 * spracuj, which records the key's state and reports it through oznam. Activation events go to
 * aktivne, which drops everything held when the window stops being active. The menu shortcuts use
 * the same translation table, read backwards by trying every candidate key.
 */
#include "platform/vstup.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <vector>

#include "session/virtualne_kody.h"

uint8_t virtualnyKod(int k, bool numericka) {
  // Qt reports a keypad digit as the same key plus a modifier, so this test must come before the
  // plain digits: 5 on the keypad gives numericka0 + 5, in the main row the code of '5'.
  if (numericka && k >= Qt::Key_0 && k <= Qt::Key_9)
    return static_cast<uint8_t>(vk::numericka0 + k - Qt::Key_0);
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<uint8_t>(k);  // same as ASCII 'A'..'Z'
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return static_cast<uint8_t>(k);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return static_cast<uint8_t>(vk::f1 + k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace:
      return 0x08;
    case Qt::Key_Tab:
      return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return vk::enter;
    case Qt::Key_Shift:
      return 0x10;
    case Qt::Key_Control:
      return vk::ctrl;
    case Qt::Key_Alt:
      return 0x12;
    case Qt::Key_Pause:
      return 0x13;
    case Qt::Key_CapsLock:
      return 0x14;
    case Qt::Key_Escape:
      return 0x1B;
    case Qt::Key_Space:
      return vk::medzera;
    case Qt::Key_PageUp:
      return 0x21;
    case Qt::Key_PageDown:
      return 0x22;
    case Qt::Key_End:
      return 0x23;
    case Qt::Key_Home:
      return 0x24;
    case Qt::Key_Left:
      return vk::vlavo;
    case Qt::Key_Up:
      return vk::hore;
    case Qt::Key_Right:
      return vk::vpravo;
    case Qt::Key_Down:
      return vk::dole;
    case Qt::Key_Insert:
      return 0x2D;
    case Qt::Key_Delete:
      return 0x2E;
    case Qt::Key_Asterisk:
      // Only the keypad's operator keys have codes here; the same character typed elsewhere gives
      // 0 and is ignored.
      return numericka ? 0x6A : 0;
    case Qt::Key_Plus:
      return numericka ? 0x6B : 0;
    case Qt::Key_Minus:
      return numericka ? 0x6D : 0;
    case Qt::Key_Period:
      return numericka ? 0x6E : 0;
    case Qt::Key_Slash:
      return numericka ? 0x6F : 0;
    case Qt::Key_NumLock:
      return 0x90;
    default:
      return 0;
  }
}

QList<int> klavesyQt(uint8_t kod) {
  QList<int> klavesy;
  // 0 stands for "no code", and virtualnyKod also returns it for keys such as a plain asterisk,
  // which would otherwise match below.
  if (kod == 0) return klavesy;
  // The codes' own Qt keys: letters, digits, F keys and those virtualnyKod names one by one.
  std::vector<int> kandidati = {
      Qt::Key_Backspace, Qt::Key_Tab,      Qt::Key_Return,   Qt::Key_Enter,    Qt::Key_Shift,
      Qt::Key_Control,   Qt::Key_Alt,      Qt::Key_Pause,    Qt::Key_CapsLock, Qt::Key_Escape,
      Qt::Key_Space,     Qt::Key_PageUp,   Qt::Key_PageDown, Qt::Key_End,      Qt::Key_Home,
      Qt::Key_Left,      Qt::Key_Up,       Qt::Key_Right,    Qt::Key_Down,     Qt::Key_Insert,
      Qt::Key_Delete,    Qt::Key_Asterisk, Qt::Key_Plus,     Qt::Key_Minus,    Qt::Key_Period,
      Qt::Key_Slash,     Qt::Key_NumLock};
  for (int k = Qt::Key_A; k <= Qt::Key_Z; ++k) kandidati.push_back(k);
  for (int k = Qt::Key_0; k <= Qt::Key_9; ++k) kandidati.push_back(k);
  for (int k = Qt::Key_F1; k <= Qt::Key_F24; ++k) kandidati.push_back(k);
  // The order of the candidates is the order of the result, so klavesQt(vk::enter) is Return and
  // not Enter.
  for (int k : kandidati)
    if (virtualnyKod(k, false) == kod) klavesy << k;
  // The keypad's own: a key that reads alike on either is named once, without the modifier.
  for (int k : kandidati)
    if (virtualnyKod(k, true) == kod && virtualnyKod(k, false) != kod)
      klavesy << (k | Qt::KeypadModifier);
  return klavesy;
}

int klavesQt(uint8_t kod) {
  // value() falls back to 0 when the list is empty.
  return klavesyQt(kod).value(0, 0);
}

QList<QKeySequence> skratkyPolozky(PolozkaMenu polozka, int hodnota) {
  QList<QKeySequence> skratky;
  for (const SkratkaMenu& s : skratkyMenu) {
    if (s.polozka != polozka || s.hodnota != hodnota) continue;
    int modifikator = 0;
    if (s.modifikator == Modifikator::alt) modifikator = Qt::ALT;
    if (s.modifikator == Modifikator::ctrl) modifikator = Qt::CTRL;
    // One table entry can give several sequences, one for each Qt key that shares its code.
    for (int k : klavesyQt(s.kod)) skratky << QKeySequence(k | modifikator);
  }
  return skratky;
}

Tvstup::Tvstup(QObject* rodic) : QObject(rodic) {}

void Tvstup::pripoj(QWidget* okno) {
  okno_ = okno;
  // At the application, so that key events reach us before any menu or button of the window.
  qApp->installEventFilter(this);
  aktivne(okno->isActiveWindow());
}

bool Tvstup::jeOknaHry(QObject* ciel) const {
  // Objects that are not widgets fail the cast, and widgets of another top-level window, such as a
  // dialog, fail the comparison. A destroyed window leaves okno_ null.
  auto* w = qobject_cast<QWidget*>(ciel);
  return okno_ != nullptr && w != nullptr && w->window() == okno_;
}

void Tvstup::aktivne(bool aktivne) {
  klavesnica_.nastavAktivna(aktivne);
  // A key released while another window is active sends no release here, so without this it would
  // still read as held on return.
  if (!aktivne) {
    klavesnica_.uvolniVsetky();
    klavesnicaDrzi_.reset();
  }
}

void Tvstup::oznam(uint8_t kod) {
  // Reports the state kept in klavesnicaDrzi_, so the bit must be updated before the call.
  if (kod != 0) klavesnica_.klavesa(kod, klavesnicaDrzi_.test(kod));
}

bool Tvstup::spracuj(const QKeyEvent& u) {
  const bool stlacena = u.type() == QEvent::KeyPress;
  const uint8_t kod = virtualnyKod(u.key(), u.modifiers().testFlag(Qt::KeypadModifier));
  // Auto-repeat changes no state, but repeated events still reach the switch below, so a held
  // arrow is kept from the menus too.
  if (!u.isAutoRepeat()) {
    // The bit is set to a value, not toggled, so it stays right when Qt offers one unaccepted
    // event again at each parent widget. Unknown keys all land on bit 0, which oznam leaves out.
    klavesnicaDrzi_.set(kod, stlacena);
    oznam(kod);
  }
  // Decided by the Qt key, so keypad arrows and releases are held back as well; other keys are
  // recorded and still travel on to the window.
  switch (u.key()) {
    case Qt::Key_Space:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return true;
    default:
      return false;
  }
}

bool Tvstup::eventFilter(QObject* ciel, QEvent* udalost) {
  switch (udalost->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      // An open menu keeps its own keys: it is then the active popup and the game reads none.
      if (QApplication::activePopupWidget() == nullptr && jeOknaHry(ciel) &&
          okno_->isActiveWindow()) {
        // True ends the event's delivery here, false lets it continue to its target.
        return spracuj(static_cast<const QKeyEvent&>(*udalost));
      }
      break;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
      // Other windows send these events through the same filter, so only those aimed at the game
      // window count.
      if (ciel == okno_) aktivne(udalost->type() == QEvent::WindowActivate);
      break;
    // Needs no check of the target, since it concerns the whole application; only a later
    // WindowActivate makes the keyboard active again.
    case QEvent::ApplicationDeactivate:
      aktivne(false);
      break;
    default:
      break;
  }
  return QObject::eventFilter(ciel, udalost);
}
