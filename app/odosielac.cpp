/*
 * Drives the queue of games through the network. An entry starts in pridaj or nacitaj, pokracuj
 * asks naplanuj which entries are due, posli sends their requests and odpoved applies each reply,
 * saves the entry and calls pokracuj again. The single-shot timer budik_ re-enters the same loop
 * when nothing is due yet. All steps share polozky_ and the set naCeste_, and they refer to
 * entries by file name, not by pointer. nastav has to supply the address and switch sending on
 * before skus or pridaj can send.
 */
#include "app/odosielac.h"

#include <QDateTime>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <cstdio>

namespace {

// Milliseconds of the wall clock; naplanuj and prijmiOdpoved both get this time, so what one sets
// the other can compare.
int64_t teraz() {
  return QDateTime::currentMSecsSinceEpoch();
}

void hlas(const QString& sprava) {
  std::fprintf(stderr, "nauvik: %s\n", qPrintable(sprava));
}

}  // namespace

OdpovedServera citajOdpoved(QNetworkReply* odpoved) {
  const QVariant kod = odpoved->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  // Without an HTTP status no answer came at all, so the rules get code 0 and the network error's
  // text.
  if (!kod.isValid()) return citajOdpovedServera(0, {}, {}, odpoved->errorString().toStdString());
  const QByteArray telo = odpoved->read(static_cast<qint64>(najdlhsiaOdpoved));
  return citajOdpovedServera(kod.toInt(), std::string_view(telo.constData(), telo.size()),
                             odpoved->rawHeader("Retry-After").trimmed().toStdString());
}

Todosielac::Todosielac(QObject* rodic) : QObject(rodic), siet_(this) {
  budik_.setSingleShot(true);
  connect(&budik_, &QTimer::timeout, this, [this] { pokracuj(); });
}

// siet_ is declared before polozky_ and naCeste_, so it is destroyed after them; a finished signal
// from one of its replies at that point would run odpoved on members already gone.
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
  // Without a final slash resolved() replaces the last segment: c against /a/b gives /a/c, against
  // /a/b/ it gives /a/b/c.
  adresa_ = QUrl(adresa.endsWith('/') ? adresa : adresa + "/");
  if (!zapnute_) budik_.stop();
}

QString Todosielac::pridaj(const PolozkaOdoslania& hra, const QString& zaznam) {
  suborOdoslania::Polozka p{suborOdoslania::novyNazov(zaznam), hra};
  p.hra.stav = PolozkaOdoslania::Stav::caka;
  // On disk before anything is sent: from here on a crash leaves it queued.
  const QString chyba = suborOdoslania::zapis(p);
  // A game that could not be written is not queued in memory either, so the list never gains an
  // entry without a file here.
  if (!chyba.isEmpty()) return chyba;
  polozky_.push_back(std::move(p));
  if (naZmenu) naZmenu();
  pokracuj();
  return {};
}

void Todosielac::skus() {
  if (!zapnute_) return;
  for (suborOdoslania::Polozka& p : polozky_) skusHned(p.hra);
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
  std::vector<MiestoVoFronte> fronta;
  for (const suborOdoslania::Polozka& p : polozky_)
    fronta.push_back({&p.hra, naCeste_.contains(p.subor)});
  const PlanOdoslania plan = naplanuj(fronta, teraz());
  // Taken by name first: a request's start changes the list's entries.
  QStringList naRade;
  for (const size_t i : plan.naRade) naRade << polozky_[i].subor;
  for (const QString& subor : naRade) posli(subor);
  if (plan.budikZa) budik_.start(static_cast<int>(*plan.budikZa));
}

// Sends an entry or asks about it, as it stands.
void Todosielac::posli(const QString& subor) {
  suborOdoslania::Polozka* p = najdi(subor);
  const ZiadostOdoslania z = ziadostPre(p->hra);
  zacniZiadost(p->hra, z.druh);
  // A submission is saved before its request leaves; a question is saved only once its answer is
  // accepted.
  if (z.druh == ZiadostOdoslania::Druh::podanie) {
    uloz(*p);
    if (naZmenu) naZmenu();
  }
  QNetworkRequest ziadost(adresa_.resolved(QUrl(QString::fromStdString(z.cesta))));
  ziadost.setTransferTimeout(cakanieNaOdpovedMs);
  QNetworkReply* odpoved = nullptr;
  if (z.metoda == "POST") {
    ziadost.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    odpoved = siet_.post(ziadost, QByteArray::fromStdString(z.telo));
  } else {
    odpoved = siet_.get(ziadost);
  }
  naCeste_.insert(subor);
  connect(odpoved, &QNetworkReply::finished, this,
          [this, odpoved, subor, druh = z.druh] { this->odpoved(odpoved, subor, druh); });
}

void Todosielac::odpoved(QNetworkReply* odpoved, const QString& subor,
                         ZiadostOdoslania::Druh druh) {
  // The reply is still emitting its signal, so it is deleted later, from the event loop;
  // citajOdpoved below can still read it.
  odpoved->deleteLater();
  naCeste_.remove(subor);
  suborOdoslania::Polozka* p = najdi(subor);
  if (p == nullptr) return;
  const OdpovedServera o = citajOdpoved(odpoved);
  const PrijatieOdpovede prijatie = prijmiOdpoved(p->hra, druh, o, teraz());
  if (!prijatie.plati) return;
  if (prijatie.nedostupny)
    hlas(QString("the world's table at %1 does not answer (%2); the game stays queued")
             .arg(adresa_.toString(), QString::fromStdString(o.chyba)));
  uloz(*p);
  // A copy, because a callback that queues another game may reallocate polozky_ and leave p
  // dangling.
  const PolozkaOdoslania hra = p->hra;
  if (naZmenu) naZmenu();
  if (prijatie.ohlasit && naOdmietnutie) naOdmietnutie(hra);
  pokracuj();
}
