#include "app/about.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTextDocument>
#include <iterator>

TAboutBox* AboutBox = nullptr;

namespace {

// One line per entry; trailing spaces and the empty lines are part of the text.
const char* const pomocnyText[] = {
    QT_TRANSLATE_NOOP(
        "TAboutBox",
        "V hre ide o zbieranie pokladov. V kazdom levely musis pozbierat vsetky poklady aby si sa "
        "dostal do "),
    QT_TRANSLATE_NOOP("TAboutBox",
                      "dalsieho. V tom ti zabranuju rozne prekazky, a najma drave pyrane ktore "
                      "nemaju nic na praci "
                      "iba ta pozierat. "),
    QT_TRANSLATE_NOOP("TAboutBox",
                      "Ale to iba ak ta uvidia. Ryba ta nevidi skrz prekazku. Takze sa za nu mozes "
                      "skryt. Hra konci "
                      "po vycerpani "),
    QT_TRANSLATE_NOOP("TAboutBox", "vsetkych zivotov."),
    QT_TRANSLATE_NOOP("TAboutBox", " "),
    QT_TRANSLATE_NOOP("TAboutBox", "V boji proti dravym rybam ti pomahaju tieto zbrane :"),
    QT_TRANSLATE_NOOP("TAboutBox", "neviditelnost, pocas zapnutia ta pyrane ignoruju"),
    QT_TRANSLATE_NOOP(
        "TAboutBox",
        "harpuna, mozes postrielat ryby, ale pozor, pocet ryb v levely ostava rovnaky"),
    QT_TRANSLATE_NOOP("TAboutBox", ""),
    QT_TRANSLATE_NOOP(
        "TAboutBox",
        "Pocas potapania ti klesa kyslik, mozes si ho doplnit ak sa vyplavis nad hladinu po jeho "
        "vycerpani ti klesa "),
    QT_TRANSLATE_NOOP("TAboutBox", "zivotna energia. Ale neboj mozes si ju doplnit v lodi."),
    QT_TRANSLATE_NOOP("TAboutBox", ""),
    QT_TRANSLATE_NOOP("TAboutBox", "Tak teraz uz hor sa do hry!!"),
    QT_TRANSLATE_NOOP("TAboutBox", ""),
    QT_TRANSLATE_NOOP("TAboutBox", "OVLADANIE :"),
    QT_TRANSLATE_NOOP("TAboutBox", ""),
    QT_TRANSLATE_NOOP("TAboutBox", " pohyb : SIPKY"),
    QT_TRANSLATE_NOOP("TAboutBox", ""),
    QT_TRANSLATE_NOOP("TAboutBox", " menienie zbrani : CTRL"),
    QT_TRANSLATE_NOOP("TAboutBox", ""),
    QT_TRANSLATE_NOOP("TAboutBox", " aktivovanie zbrane/"),
    QT_TRANSLATE_NOOP("TAboutBox", " zobranie/zahodenie : MEDZERNIK"),
    QT_TRANSLATE_NOOP("TAboutBox", " pokladu"),
    QT_TRANSLATE_NOOP("TAboutBox", ""),
    QT_TRANSLATE_NOOP("TAboutBox", " pohyb aj : H J K L, numericka klavesnica 8 2 4 6"),
    QT_TRANSLATE_NOOP("TAboutBox", " aktivovanie zbrane aj : Z"),
    QT_TRANSLATE_NOOP("TAboutBox", " nova hra : F2"),
    QT_TRANSLATE_NOOP("TAboutBox", " pauza : ESC"),
    QT_TRANSLATE_NOOP("TAboutBox", " hrac vidi za prekazky : F5"),
    QT_TRANSLATE_NOOP("TAboutBox", " ukazat FPS : F"),
    QT_TRANSLATE_NOOP("TAboutBox", " cela obrazovka : F11 alebo ALT+ENTER"),
    QT_TRANSLATE_NOOP("TAboutBox", " zvuk zapnut/vypnut : M"),
    QT_TRANSLATE_NOOP("TAboutBox", " obtiaznost lahka/normalna/tazka : ALT+1/ALT+2/ALT+3"),
    QT_TRANSLATE_NOOP("TAboutBox", " koniec : CTRL+X"),
    QT_TRANSLATE_NOOP("TAboutBox", ""),
    QT_TRANSLATE_NOOP("TAboutBox", "GAMEPAD :"),
    QT_TRANSLATE_NOOP("TAboutBox", ""),
    // The controller's buttons, from their table (riadkyOvladaca).
    QT_TRANSLATE_NOOP("TAboutBox", ""),
    QT_TRANSLATE_NOOP("TAboutBox", ""),
};

// Where the controller's lines go: before the last two empty lines.
constexpr int riadokOvladaca = static_cast<int>(std::size(pomocnyText)) - 2;

// The lines of the help text that name the game's own keys for moving, the weapons, a new game
// and the pause: " pohyb : SIPKY" to " pauza : ESC".
constexpr int prvyRiadokKlaves = 16;
constexpr int poslednyRiadokKlaves = 27;

// The face closest to the 11-pixel sans-serif dialog font the About box is laid out for, of
// those fontconfig is likely to have.
QFont pismoOkna() {
  QFont pismo;
  pismo.setFamilies({"Liberation Sans", "Arimo", "Arial", "Nimbus Sans", "Helvetica"});
  pismo.setStyleHint(QFont::SansSerif);
  pismo.setPixelSize(11);
  pismo.setWeight(QFont::Normal);
  return pismo;
}

// A legend picture: unscaled at the top-left of its box, on a white background of its own.
QLabel* obrazok(QWidget* rodic, const char* subor, int x, int y, int sirka, int vyska) {
  auto* l = new QLabel(rodic);
  l->setGeometry(x, y, sirka, vyska);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setAutoFillBackground(true);
  QPalette biela = l->palette();
  biela.setColor(QPalette::Window, Qt::white);
  l->setPalette(biela);
  l->setPixmap(QPixmap(QString(":/legenda/") + subor));
  return l;
}

QLabel* popis(QWidget* rodic, const char* text, int x, int y) {
  auto* l = new QLabel(text, rodic);
  l->move(x, y);
  l->adjustSize();
  return l;
}

}  // namespace

QString prelozKus(const KusPomoci& kus) {
  if (kus.kontext == nullptr) return QString::fromStdString(kus.text);
  const QString t = QCoreApplication::translate(kus.kontext, kus.text.c_str());
  return kus.cislo ? t.arg(*kus.cislo) : t;
}

QString textRiadku(const RiadokPomoci& riadok) {
  QStringList ovladace;
  for (const KusPomoci& k : riadok.ovladace) ovladace << prelozKus(k);
  return QString(" %1 : %2").arg(prelozKus(riadok.popis), ovladace.join(prelozKus(riadok.spojka)));
}

TAboutBox::TAboutBox(QWidget* rodic) : QDialog(rodic) {
  setWindowTitle("About");
  // A dialog frame with the close box only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(528, 486);
  setFont(pismoOkna());
  QPalette farby = palette();
  farby.setColor(QPalette::Window, farby.color(QPalette::Button));
  setPalette(farby);

  // Outer bevel lowered, inner raised: a sunken box of one-pixel lines.
  Panel1 = new QFrame(this);
  Panel1->setGeometry(-1, 0, 529, 337);
  Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Panel1->setLineWidth(1);
  Panel1->setMidLineWidth(0);

  Memo1 = new QPlainTextEdit(Panel1);
  Memo1->setGeometry(8, 16, 513, 313);
  Memo1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  Memo1->setLineWidth(2);
  QPalette memo = Memo1->palette();
  memo.setColor(QPalette::Base, farby.color(QPalette::Button));
  Memo1->setPalette(memo);
  Memo1->setLayoutDirection(Qt::LeftToRight);
  // The box keeps its text a pixel from the border, as the About box is laid out, not Qt's four.
  Memo1->document()->setDocumentMargin(1);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The whole text can be read: a scroll bar comes when it does not fit.
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  Image1 = obrazok(this, "hrac_r.bmp", 39, 340, 42, 21);
  Label1 = popis(this, "", 88, 344);
  Image2 = obrazok(this, "pyrana_rn.bmp", 40, 368, 17, 17);
  Label2 = popis(this, "", 88, 368);
  Image3 = obrazok(this, "mala_r.bmp", 40, 392, 17, 17);
  Label3 = popis(this, "", 88, 392);
  Image4 = obrazok(this, "velka_r.bmp", 40, 416, 33, 33);
  Label4 = popis(this, "", 88, 416);
  Image6 = obrazok(this, "poklad.bmp", 40, 456, 9, 9);
  Label5 = popis(this, "", 88, 456);
  Image5 = obrazok(this, "lod.bmp", 264, 344, 81, 81);
  Label6 = popis(this, "", 296, 432);

  OKButton = new QPushButton("OK", this);
  OKButton->setGeometry(382, 452, 75, 25);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });

  // The text box first, so it has the focus when the window opens.
  Panel1->setFocusPolicy(Qt::NoFocus);
  setTabOrder(Memo1, OKButton);
  Memo1->setFocus();
  prelozTexty();
}

void TAboutBox::prelozTexty() {
  QStringList riadky;
  for (const char* r : pomocnyText) riadky << tr(r);
  int kam = riadokOvladaca;
  for (const RiadokPomoci& r : riadkyOvladaca()) riadky.insert(kam++, textRiadku(r));
  if (!riadkyKlaves_.isEmpty()) {
    riadky.remove(prvyRiadokKlaves, poslednyRiadokKlaves - prvyRiadokKlaves + 1);
    for (qsizetype i = 0; i < riadkyKlaves_.size(); ++i)
      riadky.insert(prvyRiadokKlaves + i, riadkyKlaves_[i]);
  }
  Memo1->setPlainText(riadky.join('\n'));
  const std::pair<QLabel*, const char*> popisy[] = {{Label1, QT_TR_NOOP("Hrac")},
                                                    {Label2, QT_TR_NOOP("Pyrana")},
                                                    {Label3, QT_TR_NOOP("Mala neskodna ryba")},
                                                    {Label4, QT_TR_NOOP("Velka neskodna ryba")},
                                                    {Label5, QT_TR_NOOP("Poklad")},
                                                    {Label6, QT_TR_NOOP("Lod")}};
  for (const auto& [l, text] : popisy) {
    l->setText(tr(text));
    l->adjustSize();
  }
}

bool TAboutBox::event(QEvent* udalost) {
  // Esc belongs to this window: the main window's Esc (pause) must not take it as a shortcut.
  if (udalost->type() == QEvent::ShortcutOverride &&
      static_cast<QKeyEvent*>(udalost)->matches(QKeySequence::Cancel)) {
    udalost->accept();
    return true;
  }
  return QDialog::event(udalost);
}

void TAboutBox::keyPressEvent(QKeyEvent* udalost) {
  if (udalost->matches(QKeySequence::Cancel)) {
    close();
    return;
  }
  QDialog::keyPressEvent(udalost);
}

void TAboutBox::changeEvent(QEvent* udalost) {
  QDialog::changeEvent(udalost);
  if (udalost->type() == QEvent::LanguageChange) prelozTexty();
}

void TAboutBox::setVisible(bool viditelne) {
  // Centred on the screen the first time; afterwards wherever it was left.
  if (viditelne && !uzBoloUkazane_) {
    uzBoloUkazane_ = true;
    QScreen* obrazovka = parentWidget() != nullptr ? parentWidget()->screen() : screen();
    if (obrazovka == nullptr) obrazovka = QGuiApplication::primaryScreen();
    if (obrazovka != nullptr) {
      QRect r(QPoint(), size());
      r.moveCenter(obrazovka->geometry().center());
      move(r.topLeft());
    }
  }
  QDialog::setVisible(viditelne);
  // Each time it opens the focus is in the text, so Space (the game's action key) cannot press
  // OK by accident.
  if (viditelne) Memo1->setFocus();
}

void TAboutBox::nastavRiadkyKlaves(const QStringList& riadky) {
  if (riadky == riadkyKlaves_) return;
  riadkyKlaves_ = riadky;
  prelozTexty();
}

void TAboutBox::OKButtonClick() {
  close();
}
