#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QString>
#include <functional>
#include <map>

#include "session/klavesy_hraca.h"

class QPushButton;
class QTableWidget;

// "Nastavenia > Klavesy...": each of the game's actions with its keys, up to three. A key is
// changed by choosing its place (double-click, Enter or "Zmenit...") and pressing the new key; a
// key another action or a menu item holds is refused, naming who holds it. "Predvolene" brings
// the game's own keys back; OK hands the keys to naUlozenie.
class ToknoKlaves : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(ToknoKlaves)

 public:
  explicit ToknoKlaves(QWidget* rodic = nullptr);

  // Opens with the keys the game uses now; vyhradene are the keys of the menu's own shortcuts,
  // each with its item's text.
  void ukaz(const TklavesyHraca& klavesy, std::map<uint8_t, QString> vyhradene);

  // Puts a key into place miesto (0..2) of an action: false, with a message, when another action
  // or a menu item holds it.
  bool zmen(AkciaHraca akcia, int miesto, uint8_t kod);
  void odober(AkciaHraca akcia, int miesto);
  void predvolene();
  const TklavesyHraca& klavesy() const { return klavesy_; }

  std::function<void(const TklavesyHraca&)> naUlozenie;

  // An action's name and a key's name, as the player reads them.
  static QString nazovAkcie(AkciaHraca akcia);
  static QString nazovKlavesy(uint8_t kod);

 protected:
  bool eventFilter(QObject* ciel, QEvent* udalost) override;
  void changeEvent(QEvent* udalost) override;

 private:
  void prelozTexty();
  void obnovTabulku();
  // Waits for the next key for the chosen place.
  void zachytKlavesu();
  void ulozit();
  void odmietni(const QString& sprava);

  QTableWidget* tabulka_;
  QPushButton* zmenit_;
  QPushButton* odobrat_;
  QPushButton* predvolene_;
  QPushButton* ok_;
  QPushButton* zrusit_;
  TklavesyHraca klavesy_;
  std::map<uint8_t, QString> vyhradene_;
};
