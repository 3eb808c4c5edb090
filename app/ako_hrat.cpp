/*
 * Builds a help dialog around one rich-text label, which is rewritten whole from translated
 * strings and the key lines last handed over. ukaz stores those lines before it rebuilds the text
 * and opens the window, so a later change of language can rebuild the same text from them.
 */
#include "app/ako_hrat.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TakoHrat::TakoHrat(QWidget* rodic) : QDialog(rodic) {
  // The main window waits: none of its keys or menus while this is open.
  setWindowModality(Qt::WindowModal);
  text_ = new QLabel(this);
  text_->setWordWrap(true);
  text_->setTextFormat(Qt::RichText);
  auto* tlacidla = new QDialogButtonBox(this);
  // Made without a caption: prelozTexty gives it one, so that it follows the language.
  ok_ = tlacidla->addButton(QString(), QDialogButtonBox::AcceptRole);
  ok_->setDefault(true);
  connect(tlacidla, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* rozlozenie = new QVBoxLayout(this);
  rozlozenie->addWidget(text_);
  rozlozenie->addWidget(tlacidla);
  setMinimumWidth(440);
  prelozTexty();
}

void TakoHrat::ukaz(const QStringList& klavesy) {
  klavesy_ = klavesy;
  prelozTexty();
  // The number of key lines can differ from the last time, so the size is fitted after the text is
  // set.
  adjustSize();
  open();
  ok_->setFocus();
}

QString TakoHrat::text() const {
  return text_->text();
}

// The constructor calls this before any keys are known; the keys heading then has nothing under it
// until ukaz.
void TakoHrat::prelozTexty() {
  setWindowTitle(tr("Ako hrat"));
  ok_->setText(tr("OK"));
  QString klavesy;
  // The label reads rich text, so a key such as "<" must become "&lt;" to be seen.
  for (const QString& riadok : klavesy_) klavesy += riadok.trimmed().toHtmlEscaped() + "<br>";
  const QString odsek = "<p>%1</p>";
  text_->setText(
      odsek.arg(tr("<b>Ciel:</b> pozbieraj vsetky poklady levelu z morskeho dna a odnes ich do "
                   "lode; potom pride dalsi level. Pyrane ta hryzu, ked ta uvidia, ale skrz "
                   "skalu nevidia: schovaj sa za nu.")) +
      odsek.arg(tr("<b>Zbrane</b> (zmena zbrane ich strieda, pouzitie zbrane pouzije zvolenu):")) +
      "<ul><li>" + tr("ruka: zdvihne poklad alebo pusti ten, co nesies;") + "</li><li>" +
      tr("neviditelnost: pyrane ta nevidia, kym je zapnuta;") + "</li><li>" +
      tr("harpuna: zasiahnutu pyranu alebo velku rybu vrati na lavy okraj.") + "</li></ul>" +
      odsek.arg(tr("<b>Kyslik</b> pod vodou ubuda, nad hladinou sa doplni. Ked dojde, ubuda "
                   "energia, tak ako pri uhryznuti; doplni ju lod. Bez energie prides o zivot.")) +
      odsek.arg(tr("<b>Klavesy:</b>")) + klavesy);
}

void TakoHrat::changeEvent(QEvent* udalost) {
  QDialog::changeEvent(udalost);
  if (udalost->type() == QEvent::LanguageChange) prelozTexty();
}
