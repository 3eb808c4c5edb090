/*
 * Checks the table of best scores, first in memory and then as a file in the user's data folder.
 * The in-memory test covers ranking, ties, repeats, merging, the text form and the trimming of
 * names. The file tests point XDG_DATA_HOME at a temporary folder, put a bad file there and follow
 * one path: load it, look at what was set aside, add a game and load again. A damaged file must be
 * moved aside and replaced, while one that cannot be read must stay where it is.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "app/subor_skore.h"
#include "session/tabulka_skore.h"

namespace {

// The other fields are fixed, so two calls with the same name, score and date give equal entries,
// which the test for repeats relies on.
ZapisSkore hra(const std::string& meno, int32_t skore,
               const std::string& datum = "2026-12-16T08:00:00") {
  return {meno, skore, 3, 2, datum, ""};
}

std::vector<std::string> mena(const TtabulkaSkore& t) {
  std::vector<std::string> m;
  for (const ZapisSkore& z : t.zapisy()) m.push_back(z.meno);
  return m;
}

}  // namespace

TEST(TabulkaSkore, KeepsTheTenBestInOrderAndEachGameOnce) {
  TtabulkaSkore t;
  // Scores 10 to 120 go in from worst to best, so each new one takes first place and the last two
  // push out 10 and 20. Ten remain, from h12 with 120 to h3 with 30.
  for (int i = 1; i <= 12; ++i) t.pridaj(hra("h" + std::to_string(i), i * 10));
  ASSERT_EQ(t.zapisy().size(), 10u);
  EXPECT_EQ(t.zapisy().front().meno, "h12");
  EXPECT_EQ(t.zapisy().back().meno, "h3");
  EXPECT_FALSE(t.vojde(30)) << "a tie with the tenth does not push it out";
  EXPECT_EQ(t.pridaj(hra("slabsi", 5)), -1);
  // Six scores from 120 to 70 and the older 60 fill places 0 to 6, so the new 60 lands at 7 and h3
  // drops off the end. Adding it again returns the place it already has.
  EXPECT_EQ(t.pridaj(hra("rovnaky", 60, "2026-12-17T08:00:00")), 7) << "after the older 60";
  EXPECT_EQ(t.pridaj(hra("rovnaky", 60, "2026-12-17T08:00:00")), 7)
      << "the same game is not added twice";
  EXPECT_EQ(mena(t)[6], "h6");

  TtabulkaSkore ina;
  ina.pridaj(hra("inde", 1000));
  t.zluc(ina);
  EXPECT_EQ(t.zapisy().front().meno, "inde");

  TtabulkaSkore precitana;
  EXPECT_FALSE(precitana.citaj(t.zapis()).poskodeny);
  EXPECT_EQ(precitana.zapisy(), t.zapisy());
  // Tabs separate the fields and newlines the entries in the stored text, so a name must hold
  // neither.
  EXPECT_EQ(upravMeno("a\tb\nc"), "a b c");
  EXPECT_EQ(upravMeno(std::string(40, 'x')).size(), najdlhsieMeno);
  // Characters, not bytes: 40 two-byte letters keep 32 of them, whole.
  std::string dlhe;
  for (int i = 0; i < 40; ++i) dlhe += "\xc5\xa1";  // š
  // 40 letters take 80 bytes; cutting to 32 letters leaves the first 64.
  EXPECT_EQ(upravMeno(dlhe), dlhe.substr(0, 2 * najdlhsieMeno));
}

namespace {

class SuborSkoreTest : public ::testing::Test {
 protected:
  SuborSkoreTest() {
    povodny_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", domov_.path().toUtf8());
    // Opening a file for writing does not create its folder, so it has to exist before zapis runs.
    QDir().mkpath(domov_.path() + "/nauvik");
  }
  ~SuborSkoreTest() override { qputenv("XDG_DATA_HOME", povodny_); }

  // A failed ASSERT_TRUE returns from this function alone, not from the test that called it. The
  // file is closed when f goes out of scope, before the table is loaded.
  static void zapis(const QByteArray& obsah) {
    QFile f(suborSkore::cesta());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
  }
  // AllEntries lists folders too, which the case with a folder in the table's place needs.
  QStringList bokom() const {
    return QDir(domov_.path() + "/nauvik").entryList({"skore.txt.poskodeny-*"}, QDir::AllEntries);
  }

  QTemporaryDir domov_;
  QByteArray povodny_;
};

}  // namespace

TEST_F(SuborSkoreTest, ADamagedTableGivesWhatItCanIsKeptAsideAndTheGameGoesOn) {
  const QByteArray dobra = "nauvik-skore 1\n50\t2\t2\t2026-12-16T08:00:00\t-\tJana\n";
  struct Pripad {
    const char* meno;
    QByteArray obsah;  // empty with priecinok: a folder in its place
    bool priecinok;
    size_t zapisov;  // entries read
  };
  const Pripad pripady[] = {
      {"empty", "", false, 0},
      {"cut mid-line", dobra + "40\t1\t2\t2026-12-16T09:00:00\t-\tPe", false, 1},
      {"random bytes", QByteArray("\x89\x01\xff\xfe garbage\n\x00\x13", 17), false, 0},
      {"a newer version", "nauvik-skore 2\n50\t2\t2\tx\t-\tJana\n", false, 0},
      {"a bad line among good ones", dobra + "not an entry\n30\t1\t1\t2026\t-\tEva\n", false, 2},
      // Not read at all, so its good first entry is not taken either.
      {"larger than 1 MiB", dobra + QByteArray(TtabulkaSkore::najvacsiSubor, '\n'), false, 0},
      {"a folder in its place", "", true, 0},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.meno);
    // Renames what earlier cases set aside so that it no longer matches the pattern in bokom, and
    // each case counts from zero.
    for (const QString& s : bokom()) QDir(domov_.path() + "/nauvik").rename(s, "stary-" + s);
    if (p.priecinok) {
      // The inner folder serves as content: finding it later under the new name shows that the
      // folder was moved whole.
      ASSERT_TRUE(QDir().mkpath(suborSkore::cesta() + "/vnutri"));
    } else {
      zapis(p.obsah);
    }
    const suborSkore::Nacitanie n = suborSkore::nacitaj();
    EXPECT_EQ(n.tabulka.zapisy().size(), p.zapisov);
    EXPECT_TRUE(n.sprava.contains(suborSkore::cesta())) << n.sprava.toStdString();
    // Stops the test on a wrong count, because bokom()[0] is used next.
    ASSERT_EQ(bokom().size(), 1) << "kept aside, not deleted";
    if (p.priecinok) {
      EXPECT_TRUE(QFile::exists(domov_.path() + "/nauvik/" + bokom()[0] + "/vnutri"));
    } else {
      QFile f(domov_.path() + "/nauvik/" + bokom()[0]);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      EXPECT_EQ(f.readAll(), p.obsah) << "the damaged file is kept as it was";
    }
    // What could be read is a table of its own at once: the next start shows it, unwarned.
    if (p.zapisov > 0) {
      const suborSkore::Nacitanie dalsi = suborSkore::nacitaj();
      EXPECT_TRUE(dalsi.sprava.isEmpty()) << dalsi.sprava.toStdString();
      EXPECT_EQ(dalsi.tabulka.zapisy(), n.tabulka.zapisy());
      EXPECT_EQ(bokom().size(), 1);
    }

    // The next game over writes a good table again, with what could be read.
    TtabulkaSkore t = n.tabulka;
    QString chyba;
    EXPECT_GE(suborSkore::pridaj(hra("Nova", 70), t, chyba), 0) << chyba.toStdString();
    const suborSkore::Nacitanie znova = suborSkore::nacitaj();
    EXPECT_TRUE(znova.sprava.isEmpty()) << znova.sprava.toStdString();
    // The entries read plus the new one: the file cut mid-line gives 1, so 2 are expected here.
    EXPECT_EQ(znova.tabulka.zapisy().size(), p.zapisov + 1);
    // The next case needs the path free, above all the one that makes a folder there.
    QFile::remove(suborSkore::cesta());
  }
}

TEST_F(SuborSkoreTest, AnUnreadableTableIsLeftAloneAndNotWrittenOver) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file: no permission can be taken away";
  zapis("nauvik-skore 1\n50\t2\t2\t2026-12-16T08:00:00\t-\tJana\n");
  // Takes away every permission, so the file exists but cannot be opened.
  QFile::setPermissions(suborSkore::cesta(), QFileDevice::Permissions());
  const suborSkore::Nacitanie n = suborSkore::nacitaj();
  EXPECT_FALSE(n.sprava.isEmpty());
  TtabulkaSkore t;
  QString chyba;
  // With the old entries unread, writing t would replace them with a single game; the add must
  // refuse with -1 and a reason.
  EXPECT_EQ(suborSkore::pridaj(hra("Nova", 70), t, chyba), -1);
  EXPECT_FALSE(chyba.isEmpty());
  QFile::setPermissions(suborSkore::cesta(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(bokom().size(), 0);
}
