#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QStringList>

#include "session/popis_ovladania.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The About window: the help text, a legend of the game's pictures and OK. Shown without
// blocking the game; closing (OK, Esc, the close box) only hides it, so what the player typed
// stays until the end or a change of language.
class TAboutBox : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TAboutBox)

 public:
  explicit TAboutBox(QWidget* rodic = nullptr);

  void setVisible(bool viditelne) override;
  // The player's keys as lines of the help text, in place of the game's own (none: the game's
  // own keys). The text is written anew only when they change.
  void nastavRiadkyKlaves(const QStringList& riadky);

  QFrame* Panel1;
  QPlainTextEdit* Memo1;
  QLabel* Image1;
  QLabel* Label1;
  QLabel* Image2;
  QLabel* Label2;
  QLabel* Image3;
  QLabel* Label3;
  QLabel* Image4;
  QLabel* Label4;
  QLabel* Image6;
  QLabel* Label5;
  QLabel* Image5;
  QLabel* Label6;
  QPushButton* OKButton;

 protected:
  bool event(QEvent* udalost) override;
  void keyPressEvent(QKeyEvent* udalost) override;
  void changeEvent(QEvent* udalost) override;

 private:
  void OKButtonClick();
  // The help text and the legend in the current language (what was typed is replaced).
  void prelozTexty();

  bool uzBoloUkazane_ = false;
  QStringList riadkyKlaves_;
};

// A piece of the help text in the current language, and a whole line of it
// (" menienie zbrani : B alebo X").
QString prelozKus(const KusPomoci& kus);
QString textRiadku(const RiadokPomoci& riadok);

// Built hidden at program start, after the main window.
extern TAboutBox* AboutBox;
