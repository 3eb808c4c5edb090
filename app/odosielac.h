#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <vector>

#include "app/subor_odoslania.h"
#include "session/plan_odoslania.h"
#include "session/ziadost_odoslania.h"

class QNetworkReply;

// Sends the queued games to the world's score server and asks about them until each is proved
// or refused. Every change of state is written to the game's queue file before anything else
// happens to it, so a crash or a kill loses nothing. Switched off it makes no connection.
class Todosielac : public QObject {
 public:
  explicit Todosielac(QObject* rodic = nullptr);
  ~Todosielac() override;

  // Reads the queue; damaged files are set aside and said on stderr.
  void nacitaj();
  void nastav(bool zapnute, const QString& adresa);
  bool zapnute() const { return zapnute_; }
  // The server's address, ending in '/': paths of the API are taken from it.
  const QUrl& adresa() const { return adresa_; }

  // Queues a game: written to disk, then sent. zaznam is the replay's own name for the file.
  // Returns what went wrong writing it, or an empty string.
  QString pridaj(const PolozkaOdoslania& hra, const QString& zaznam);
  // Every game that waits is tried now, whatever its pause (at start and after each game).
  void skus();

  const std::vector<suborOdoslania::Polozka>& polozky() const { return polozky_; }

  // Something in the queue changed (for the world tab).
  std::function<void()> naZmenu;
  // A game was refused; called once a game, to tell the player why.
  std::function<void(const PolozkaOdoslania&)> naOdmietnutie;

 private:
  void pokracuj();
  void posli(const QString& subor);
  void odpoved(QNetworkReply* odpoved, const QString& subor, ZiadostOdoslania::Druh druh);
  suborOdoslania::Polozka* najdi(const QString& subor);
  void uloz(suborOdoslania::Polozka& p);

  QNetworkAccessManager siet_;
  QTimer budik_;  // the next entry's time
  bool zapnute_ = false;
  QUrl adresa_;
  std::vector<suborOdoslania::Polozka> polozky_;
  QSet<QString> naCeste_;  // entries with a request under way
};

// What a request's reply says, as the queue's rules take it.
OdpovedServera citajOdpoved(QNetworkReply* odpoved);
