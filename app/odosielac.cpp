#include "app/odosielac.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <algorithm>
#include <cstdio>

namespace {

// An answer that does not come in this time counts as none.
constexpr int cakanieNaOdpoved = 15000;
constexpr qint64 najviacOdpovede = 64 * 1024;

int64_t teraz() {
  return QDateTime::currentMSecsSinceEpoch();
}

void hlas(const QString& sprava) {
  std::fprintf(stderr, "nauvik: %s\n", qPrintable(sprava));
}

}  // namespace

OdpovedServera citajOdpoved(QNetworkReply* odpoved) {
  OdpovedServera o;
  const QVariant kod = odpoved->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  o.kod = kod.isValid() ? kod.toInt() : 0;
  if (o.kod == 0) {
    o.chyba = odpoved->errorString().toStdString();
    return o;
  }
  const QJsonObject j = QJsonDocument::fromJson(odpoved->read(najviacOdpovede)).object();
  o.stav = j.value("status").toString().toStdString();
  o.id = j.value("id").toString().toStdString();
  o.dovod = j.value("reason").toString().toStdString();
  o.chyba = j.value("error").toString().toStdString();
  o.poradie = j.value("rank").toInt(0);
  o.skore = j.value("score").toInt(-1);
  bool cislo = false;
  const int za = QString(odpoved->rawHeader("Retry-After")).toInt(&cislo);
  if (cislo && za >= 0) o.znovuZa = za;
  return o;
}

Todosielac::Todosielac(QObject* rodic) : QObject(rodic), siet_(this) {
  budik_.setSingleShot(true);
  connect(&budik_, &QTimer::timeout, this, [this] { pokracuj(); });
}

Todosielac::~Todosielac() {
  // Requests still under way at exit are dropped unanswered: their games stay queued as written.
  for (QNetworkReply* odpoved : siet_.findChildren<QNetworkReply*>()) odpoved->disconnect(this);
}

void Todosielac::nacitaj() {
  suborOdoslania::Nacitanie n = suborOdoslania::nacitaj();
  for (const QString& s : n.spravy) hlas("a queued game: " + s);
  polozky_ = std::move(n.polozky);
  if (naZmenu) naZmenu();
}

void Todosielac::nastav(bool zapnute, const QString& adresa) {
  zapnute_ = zapnute;
  adresa_ = QUrl(adresa.endsWith('/') ? adresa : adresa + "/");
  if (!zapnute_) budik_.stop();
}

QString Todosielac::pridaj(const PolozkaOdoslania& hra, const QString& zaznam) {
  suborOdoslania::Polozka p{suborOdoslania::novyNazov(zaznam), hra};
  p.hra.stav = PolozkaOdoslania::Stav::caka;
  // On disk before anything is sent: from here on a crash leaves it queued.
  const QString chyba = suborOdoslania::zapis(p);
  if (!chyba.isEmpty()) return chyba;
  polozky_.push_back(std::move(p));
  if (naZmenu) naZmenu();
  pokracuj();
  return {};
}

void Todosielac::skus() {
  if (!zapnute_) return;
  for (suborOdoslania::Polozka& p : polozky_)
    if (cakaNaSiet(p.hra)) p.hra.dalsi = 0;
  pokracuj();
}

suborOdoslania::Polozka* Todosielac::najdi(const QString& subor) {
  for (suborOdoslania::Polozka& p : polozky_)
    if (p.subor == subor) return &p;
  return nullptr;
}

void Todosielac::uloz(suborOdoslania::Polozka& p) {
  const QString chyba = suborOdoslania::zapis(p);
  if (!chyba.isEmpty()) hlas("a queued game: " + chyba);
}

// Sends or asks about every entry whose time has come, and sets the alarm for the next.
void Todosielac::pokracuj() {
  if (!zapnute_) return;
  const int64_t t = teraz();
  int64_t najblizsie = -1;
  for (suborOdoslania::Polozka& p : polozky_) {
    if (!cakaNaSiet(p.hra) || naCeste_.contains(p.subor)) continue;
    if (p.hra.dalsi <= t) {
      if (p.hra.stav == PolozkaOdoslania::Stav::overuje) {
        opytaj(p.subor);
      } else {
        posli(p.subor);
      }
    } else if (najblizsie < 0 || p.hra.dalsi < najblizsie) {
      najblizsie = p.hra.dalsi;
    }
  }
  if (najblizsie >= 0)
    budik_.start(static_cast<int>(std::clamp<int64_t>(najblizsie - t, 0, 3'600'000)));
}

void Todosielac::posli(const QString& subor) {
  suborOdoslania::Polozka* p = najdi(subor);
  p->hra.stav = PolozkaOdoslania::Stav::odosiela;
  uloz(*p);
  if (naZmenu) naZmenu();
  QNetworkRequest ziadost(adresa_.resolved(QUrl("api/v1/scores")));
  ziadost.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
  ziadost.setTransferTimeout(cakanieNaOdpoved);
  const QJsonObject telo{{"name", QString::fromStdString(p->hra.meno)},
                         {"replay", QString::fromStdString(p->hra.zaznam)}};
  QNetworkReply* odpoved = siet_.post(ziadost, QJsonDocument(telo).toJson(QJsonDocument::Compact));
  naCeste_.insert(subor);
  connect(odpoved, &QNetworkReply::finished, this,
          [this, odpoved, subor] { this->odpoved(odpoved, subor, true); });
}

void Todosielac::opytaj(const QString& subor) {
  const suborOdoslania::Polozka* p = najdi(subor);
  QNetworkRequest ziadost(
      adresa_.resolved(QUrl("api/v1/scores/" + QString::fromStdString(p->hra.id))));
  ziadost.setTransferTimeout(cakanieNaOdpoved);
  QNetworkReply* odpoved = siet_.get(ziadost);
  naCeste_.insert(subor);
  connect(odpoved, &QNetworkReply::finished, this,
          [this, odpoved, subor] { this->odpoved(odpoved, subor, false); });
}

void Todosielac::odpoved(QNetworkReply* odpoved, const QString& subor, bool podanie) {
  odpoved->deleteLater();
  naCeste_.remove(subor);
  suborOdoslania::Polozka* p = najdi(subor);
  if (p == nullptr) return;
  const OdpovedServera o = citajOdpoved(odpoved);
  const PolozkaOdoslania::Stav predtym = p->hra.stav;
  if (podanie) {
    poOdoslani(p->hra, o, teraz());
  } else {
    poOtazke(p->hra, o, teraz());
  }
  if (p->hra.stav == PolozkaOdoslania::Stav::caka && predtym != p->hra.stav && o.kod == 0)
    hlas(QString("the world's table at %1 does not answer (%2); the game stays queued")
             .arg(adresa_.toString(), QString::fromStdString(o.chyba)));
  const bool ohlasit = p->hra.stav == PolozkaOdoslania::Stav::odmietnute && !p->hra.ohlasene;
  if (ohlasit) p->hra.ohlasene = true;
  uloz(*p);
  const PolozkaOdoslania hra = p->hra;
  if (naZmenu) naZmenu();
  if (ohlasit && naOdmietnutie) naOdmietnutie(hra);
  pokracuj();
}
