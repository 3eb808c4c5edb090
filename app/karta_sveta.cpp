/*
 * Shows the world's score table for one difficulty, the player's own sent games below it, and
 * plays a chosen game's replay. obnov refills both tables: it fetches the world's from the server
 * and saves a good answer to disk, and ukazZPamate shows the saved one when world scores are off
 * or the request fails. ukazTabulku fills the table together with two lists indexed by row, which
 * prehrat uses to find the replay, on disk first and then on the server. Results go out through
 * the callbacks naTabulku and naPrehratie, which may be unset.
 */
#include "app/karta_sveta.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkReply>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTableWidget>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <cstdio>

#include "app/cely_subor.h"
#include "app/odosielac.h"
#include "app/tabulka_hier.h"
#include "replay/zaznam.h"
#include "session/texty_odoslania.h"

namespace {

// The last name in each enum is the number of columns. It sizes the table and the array of a row's
// values, so a new column goes before it, with its header and value in the same place.
enum StlpecSveta { sPoradie, sMeno, sSkore, sLevel, sDatum, stlpcovSveta };
// The state last: a refusal's reason may be long.
enum StlpecMojich { mMeno, mSkore, mLevel, mObtiaznost, mDatum, mPoradie, mStav, stlpcovMojich };

constexpr int cakanieNaOdpoved = 10000;
// 4 << 20 is 4194304 bytes; the limit holds for the server's answer and for the saved copy alike.
constexpr qint64 najviacTabulky = 4 << 20;

// Fetched tables and downloaded replays, kept for when the server cannot be reached.
QString priecinok() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/nauvik/svet";
}

// One file for each difficulty, such as tabulka-2.json, so saving one table leaves the others.
QString pamatTabulky(int obtiaznost) {
  return priecinok() + QString("/tabulka-%1.json").arg(obtiaznost);
}

// QSaveFile replaces the old file only on commit, so a failed write leaves the previous copy
// whole. Only priecinok() is created, so cesta must lie directly in it.
bool zapisSubor(const QString& cesta, const QByteArray& obsah) {
  QSaveFile f(cesta);
  return QDir().mkpath(priecinok()) && f.open(QIODevice::WriteOnly) &&
         f.write(obsah) == obsah.size() && f.commit();
}

// The id becomes part of a file name and of a URL, so only 32 lowercase hex digits will do: no
// slash or dot gets through.
bool idServera(const QString& id) {
  static const QRegularExpression hex("^[0-9a-f]{32}$");
  return hex.match(id).hasMatch();
}

// Any value other than 1 and 3 reads as normal.
QString menoObtiaznosti(int32_t o) {
  return o == 1   ? TkartaSveta::tr("lahka")
         : o == 3 ? TkartaSveta::tr("tazka")
                  : TkartaSveta::tr("normalna");
}

QString popisStavu(const PolozkaOdoslania& p, bool zapnute) {
  const TextStavu t = textStavu(p, zapnute);
  const QString text = QCoreApplication::translate(kontextTextovOdoslania, t.zdroj);
  return t.parameter ? text.arg(QString::fromStdString(*t.parameter)) : text;
}

// A cell that is only ever text: a name with markup shows its characters.
QTableWidgetItem* bunka(const QString& text) {
  return new QTableWidgetItem(text);
}

}  // namespace

TkartaSveta::TkartaSveta(Todosielac* odosielac, QWidget* rodic)
    : QWidget(rodic), odosielac_(odosielac), siet_(this) {
  obtiaznost_ = new QComboBox(this);
  for (int o = 1; o <= 3; ++o) obtiaznost_->addItem(QString(), o);
  // Index 1 is difficulty 2, the normal one; the items carry the difficulty as data and get their
  // names in prelozTexty.
  obtiaznost_->setCurrentIndex(1);
  obnovit_ = new QPushButton(this);
  stav_ = new QLabel(this);
  stav_->setTextFormat(Qt::PlainText);
  stav_->setWordWrap(true);
  svet_ = tabulkaHier(stlpcovSveta, this);
  mojeNadpis_ = new QLabel(this);
  moje_ = tabulkaHier(stlpcovMojich, this);

  // activated comes only from the player's own choice, so setting the index in zvolObtiaznost does
  // not start a fetch.
  connect(obtiaznost_, &QComboBox::activated, this, [this] { obnov(); });
  connect(obnovit_, &QPushButton::clicked, this, [this] { obnov(); });
  connect(svet_, &QTableWidget::cellDoubleClicked, this, [this] { prehrat(); });

  auto* hore = new QHBoxLayout;
  hore->addWidget(obtiaznost_);
  hore->addWidget(obnovit_);
  hore->addStretch();
  auto* rozlozenie = new QVBoxLayout(this);
  rozlozenie->addLayout(hore);
  rozlozenie->addWidget(stav_);
  rozlozenie->addWidget(svet_, 3);
  rozlozenie->addWidget(mojeNadpis_);
  rozlozenie->addWidget(moje_, 2);
  // Comes last because it writes into all the widgets made above.
  prelozTexty();
}

// Replies are children of siet_, which is destroyed only after this body; a finished signal sent
// then would run a handler on a half-destroyed widget.
TkartaSveta::~TkartaSveta() {
  // An answer coming while the window goes is not shown.
  for (QNetworkReply* odpoved : siet_.findChildren<QNetworkReply*>()) odpoved->disconnect(this);
}

void TkartaSveta::prelozTexty() {
  for (int i = 0; i < obtiaznost_->count(); ++i)
    obtiaznost_->setItemText(i, menoObtiaznosti(obtiaznost_->itemData(i).toInt()));
  obnovit_->setText(tr("&Obnovit"));
  svet_->setHorizontalHeaderLabels({"#", tr("Meno"), tr("Skore"), tr("Level"), tr("Datum")});
  mojeNadpis_->setText(tr("Moje odoslane hry:"));
  moje_->setHorizontalHeaderLabels({tr("Meno"), tr("Skore"), tr("Level"), tr("Obtiaznost"),
                                    tr("Datum"), tr("Poradie"), tr("Stav")});
  ukazMojeHry();
}

void TkartaSveta::zvolObtiaznost(int obtiaznost) {
  if (obtiaznost >= 1 && obtiaznost <= 3) obtiaznost_->setCurrentIndex(obtiaznost - 1);
}

void TkartaSveta::obnov() {
  ukazMojeHry();
  // Each refresh gets its own number and an answer with an older one is dropped. If refresh 5 is
  // still waiting when the player picks another difficulty, refresh 6 starts and the answer to 5
  // is ignored. Counting before the check below also drops answers that come after a refresh with
  // world scores off.
  const int generacia = ++generacia_;
  if (!odosielac_->zapnute()) {
    // No connection at all while it is off.
    ukazZPamate(tr("Svetove skore su vypnute (Nastavenia > Svetove skore...)."));
    return;
  }
  stav_->setText(tr("Nacitava sa z %1 ...").arg(odosielac_->adresa().toString()));
  QUrl url = odosielac_->adresa().resolved(QUrl("api/v1/scores"));
  QUrlQuery otazka;
  otazka.addQueryItem("difficulty", QString::number(obtiaznost_->currentData().toInt()));
  otazka.addQueryItem("limit", "100");
  url.setQuery(otazka);
  QNetworkRequest ziadost(url);
  ziadost.setTransferTimeout(cakanieNaOdpoved);
  QNetworkReply* odpoved = siet_.get(ziadost);
  connect(odpoved, &QNetworkReply::finished, this, [this, odpoved, generacia] {
    odpoved->deleteLater();
    if (generacia != generacia_) return;
    const int kod = odpoved->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A longer answer is cut here; the cut JSON does not parse, so it ends as a failed request and
    // does not overwrite the saved table.
    const QByteArray telo = odpoved->read(najviacTabulky);
    // Status 200 is not enough: a page that is not the score list must not replace the saved
    // table.
    if (kod == 200 && QJsonDocument::fromJson(telo).object().value("scores").isArray()) {
      if (!zapisSubor(pamatTabulky(obtiaznost_->currentData().toInt()), telo))
        std::fprintf(stderr, "nauvik: the world's table cannot be kept in %s\n",
                     qPrintable(priecinok()));
      ukazTabulku(telo);
      stav_->setText(tr("Svetova tabulka z %1, %2.")
                         .arg(odosielac_->adresa().toString(),
                              QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm")));
      return;
    }
    std::fprintf(stderr, "nauvik: the world's table: %s (HTTP %d)\n",
                 qPrintable(odpoved->errorString()), kod);
    ukazZPamate(tr("Server %1 je nedostupny.").arg(odosielac_->adresa().toString()));
  });
}

// preco says why the table is not fresh. With no saved copy the table is emptied and the reason
// stands alone; otherwise the time of the saved file is added to it.
void TkartaSveta::ukazZPamate(const QString& preco) {
  const QString subor = pamatTabulky(obtiaznost_->currentData().toInt());
  const CelySubor f = citajCelySubor(subor, najviacTabulky);
  if (f.stav != CelySubor::Stav::precitany) {
    ukazTabulku({});
    stav_->setText(preco);
    return;
  }
  ukazTabulku(f.obsah);
  stav_->setText(preco + " " +
                 tr("Zobrazene je posledne nacitane (%1).")
                     .arg(QFileInfo(subor).lastModified().toString("yyyy-MM-dd HH:mm")));
}

void TkartaSveta::ukazTabulku(const QByteArray& json) {
  const QJsonArray zoznam = QJsonDocument::fromJson(json).object().value("scores").toArray();
  // The rows and both lists are cleared together, as prehrat takes the row number as the index
  // into the lists.
  svet_->setRowCount(0);
  idRiadkov_.clear();
  popisRiadkov_.clear();
  for (const QJsonValue& v : zoznam) {
    const QJsonObject z = v.toObject();
    const int r = svet_->rowCount();
    svet_->insertRow(r);
    const QString meno = z.value("name").toString();
    // The server's time is UTC; the player reads his own.
    const QString datum = QDateTime::fromString(z.value("date").toString(), Qt::ISODate)
                              .toLocalTime()
                              .toString("yyyy-MM-dd HH:mm");
    // A missing rank falls back to the row's place, counted from 1.
    const QString hodnoty[stlpcovSveta] = {QString::number(z.value("rank").toInt(r + 1)), meno,
                                           QString::number(z.value("score").toInt()),
                                           QString::number(z.value("level").toInt()), datum};
    for (int s = 0; s < stlpcovSveta; ++s) svet_->setItem(r, s, bunka(hodnoty[s]));
    // The id is kept as it came, even when empty or malformed, so that the lists stay in step with
    // the rows; prehrat checks it.
    idRiadkov_ << z.value("id").toString();
    popisRiadkov_ << datum + " " + meno;
  }
  svet_->resizeColumnsToContents();
  if (svet_->rowCount() > 0) svet_->selectRow(0);
  // Told on each fill, also with false for an empty table.
  if (naTabulku) naTabulku(svet_->rowCount() > 0);
}

void TkartaSveta::ukazMojeHry() {
  const auto& polozky = odosielac_->polozky();
  moje_->setRowCount(static_cast<int>(polozky.size()));
  int r = 0;
  // The newest first.
  for (auto p = polozky.rbegin(); p != polozky.rend(); ++p, ++r) {
    const PolozkaOdoslania& h = p->hra;
    // The values stand in the order of StlpecMojich. The date is cut to minutes:
    // "2024-05-01T12:30:45" becomes "2024-05-01 12:30". The rank stays empty until the game is
    // overene with a rank above 0.
    const QString hodnoty[stlpcovMojich] = {
        QString::fromStdString(h.meno),
        QString::number(h.skore),
        QString::number(h.level),
        menoObtiaznosti(h.obtiaznost),
        QString::fromStdString(h.datum).replace('T', ' ').left(16),
        h.stav == PolozkaOdoslania::Stav::overene && h.poradie > 0 ? QString::number(h.poradie)
                                                                   : QString(),
        popisStavu(h, odosielac_->zapnute()),
    };
    for (int s = 0; s < stlpcovMojich; ++s) {
      QTableWidgetItem* b = bunka(hodnoty[s]);
      // The state can be longer than its column shows, so the whole of it is in the tooltip too.
      if (s == mStav) b->setToolTip(hodnoty[s]);
      moje_->setItem(r, s, b);
    }
  }
  moje_->resizeColumnsToContents();
}

void TkartaSveta::prehrat() {
  const int r = svet_->currentRow();
  // The row is -1 when none is selected; a row with a malformed id does nothing.
  if (r < 0 || r >= idRiadkov_.size() || !idServera(idRiadkov_[r]) || !naPrehratie) return;
  // Copies, since a refresh may refill the lists before the download ends.
  const QString id = idRiadkov_[r];
  const QString popis = popisRiadkov_[r];
  const QString subor = priecinok() + "/" + id + ".replay";
  // A replay never changes on the server: one downloaded before is played as it is.
  if (QFileInfo::exists(subor)) {
    naPrehratie(subor, popis);
    return;
  }
  // With world scores off, only replays already on disk can be played.
  if (!odosielac_->zapnute()) return;
  QNetworkRequest ziadost(odosielac_->adresa().resolved(QUrl("api/v1/replays/" + id)));
  ziadost.setTransferTimeout(cakanieNaOdpoved);
  QNetworkReply* odpoved = siet_.get(ziadost);
  connect(odpoved, &QNetworkReply::finished, this, [this, odpoved, subor, popis] {
    odpoved->deleteLater();
    const int kod = odpoved->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // One byte over the limit is asked for, so that a replay that is too long can be told from one
    // of exactly the largest size.
    const QByteArray text = odpoved->read(Tzaznam::najvacsiSubor + 1);
    // The checks come before the save: a file once on disk is played from then on without being
    // downloaded again.
    if (kod != 200 || text.size() > Tzaznam::najvacsiSubor || !zapisSubor(subor, text)) {
      std::fprintf(stderr, "nauvik: the replay %s cannot be downloaded: %s (HTTP %d)\n",
                   qPrintable(odpoved->url().toString()), qPrintable(odpoved->errorString()), kod);
      QMessageBox::warning(this, "Nauvik", tr("Zaznam tejto hry sa nepodarilo stiahnut."));
      return;
    }
    // Looked at again because the callback may have been unset during the download.
    if (naPrehratie) naPrehratie(subor, popis);
  });
}
