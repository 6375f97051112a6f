/*
 * Checks how a reader cuts a stream of byte pieces into lines, whatever the piece and buffer
 * sizes. Scripted sources return a byte count, 0 for the end or -1 for a failed read, and the
 * tests compare the lines, the status values and the number of reads made.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Zeilenleser.h"

namespace {

// A source that hands out the given pieces one per read (cut further when a piece is larger
// than the buffer); a piece "!" stands for a failed read.
Zeilenleser::Quelle stuecke(std::vector<std::string> teile) {
  // The position lives behind shared pointers, so copies of the returned function continue at the
  // same place instead of starting over.
  auto rest = std::make_shared<std::vector<std::string>>(std::move(teile));
  auto index = std::make_shared<std::size_t>(0);
  auto versatz = std::make_shared<std::size_t>(0);
  return [rest, index, versatz](char* ziel, std::size_t max) -> long {
    // Once the pieces are used up, every further call reports the end again.
    if (*index >= rest->size()) return 0;
    const std::string& teil = (*rest)[*index];
    if (teil == "!") {
      ++*index;
      return -1;
    }
    // A piece longer than the buffer is spread over several reads: five bytes with a buffer of 2
    // arrive as 2, 2 and 1.
    const std::size_t n = std::min(max, teil.size() - *versatz);
    std::memcpy(ziel, teil.data() + *versatz, n);
    *versatz += n;
    // An empty piece satisfies this at once, so it is passed over and the read returns 0, which
    // the reader takes as the end.
    if (*versatz == teil.size()) {
      ++*index;
      *versatz = 0;
    }
    return static_cast<long>(n);
  };
}

std::vector<std::string> alleZeilen(Zeilenleser& leser) {
  std::vector<std::string> zeilen;
  std::string zeile;
  for (;;) {
    const auto status = leser.lies(zeile);
    if (status == Zeilenleser::Status::Ende) return zeilen;
    // A failure does not stop the loop, since the reader can go on afterwards. It gets a marker
    // because `zeile` holds no new line then.
    zeilen.push_back(status == Zeilenleser::Status::Fehler ? "<Fehler>" : zeile);
  }
}

using Zeilen = std::vector<std::string>;

TEST(ZeilenleserTest, LinesAcrossReadsOfEveryCut) {
  struct Fall {
    std::vector<std::string> teile;
    Zeilen zeilen;
  };
  const Fall faelle[] = {
      {{"A\r", "\nB\n"}, {"A", "B"}},  // CR and LF in two reads are one line end
      {{"A\r", "", "\n"}, {"A"}},      // an empty read is the end: the LF is never read
      {{"A\r", "\r", "\nB"}, {"A", "", "B"}},
      {{"ei", "ns\nzw", "ei\n", "drei"}, {"eins", "zwei", "drei"}},
      {{"\n"}, {""}},
      {{"\r"}, {""}},
      {{"\r\n\r\n"}, {"", ""}},
      {{"x\n"}, {"x"}},  // no empty line after the last line end
      {{}, {}},
  };
  for (const auto& fall : faelle) {
    // A buffer of 1 separates every CR from its LF and splits every word, while 65536 leaves the
    // pieces as written. The lines must be the same for all sizes.
    for (std::size_t puffer : {1, 2, 3, 65536}) {
      Zeilenleser leser(stuecke(fall.teile), puffer);
      std::string beschreibung;
      for (const auto& t : fall.teile) beschreibung += "[" + t + "]";
      EXPECT_EQ(alleZeilen(leser), fall.zeilen) << beschreibung << " buffer " << puffer;
    }
  }
}

TEST(ZeilenleserTest, AnEmptyReadEndsTheInputForGood) {
  // {"A\r", "", "\n"} above: the empty read is the end, and nothing after it is read.
  int lesungen = 0;
  // A third read would return -1, so reading past the end would show up both as a failure status
  // and in the counter.
  Zeilenleser leser(
      [&](char* ziel, std::size_t) -> long {
        ++lesungen;
        if (lesungen == 1) {
          ziel[0] = 'A';
          return 1;
        }
        return lesungen == 2 ? 0 : -1;
      },
      16);
  std::string zeile;
  EXPECT_EQ(leser.lies(zeile), Zeilenleser::Status::Zeile);
  // The last line has no line end and is still delivered before the end is reported.
  EXPECT_EQ(zeile, "A");
  EXPECT_EQ(leser.lies(zeile), Zeilenleser::Status::Ende);
  EXPECT_EQ(leser.lies(zeile), Zeilenleser::Status::Ende);
  EXPECT_EQ(lesungen, 2);
}

TEST(ZeilenleserTest, AFailedReadLosesNoneOfTheLineBegun) {
  // Ha is kept over the failure and joined with ns to give Hans. The two later failures come in a
  // row and count to 2, then x is delivered when the source ends.
  Zeilenleser leser(stuecke({"Ha", "!", "ns\n", "!", "!", "x"}), 8);
  std::string zeile = "unberuehrt";
  EXPECT_EQ(leser.lies(zeile), Zeilenleser::Status::Fehler);
  // On a failure the caller's string stays as it was; the partial line is not written into it.
  EXPECT_EQ(zeile, "unberuehrt");
  EXPECT_EQ(leser.fehlerInFolge(), 1);
  EXPECT_EQ(leser.lies(zeile), Zeilenleser::Status::Zeile);
  EXPECT_EQ(zeile, "Hans");
  EXPECT_EQ(leser.fehlerInFolge(), 0) << "bytes came in between";
  EXPECT_EQ(leser.lies(zeile), Zeilenleser::Status::Fehler);
  EXPECT_EQ(leser.lies(zeile), Zeilenleser::Status::Fehler);
  EXPECT_EQ(leser.fehlerInFolge(), 2);
  EXPECT_EQ(leser.lies(zeile), Zeilenleser::Status::Zeile);
  EXPECT_EQ(zeile, "x");
  EXPECT_EQ(leser.lies(zeile), Zeilenleser::Status::Ende);
}

TEST(ZeilenleserTest, ManyLinesInOneReadAreHandedOutOneByOne) {
  std::string viele;
  Zeilen erwartet;
  for (int i = 0; i < 1000; ++i) {
    // The line ends rotate through LF, CR LF and CR. A lone CR is followed by a digit, as in 2,
    // CR, 3, so it cannot merge with an LF into one line end.
    viele += std::to_string(i) + (i % 3 == 0 ? "\n" : i % 3 == 1 ? "\r\n" : "\r");
    erwartet.push_back(std::to_string(i));
  }
  int lesungen = 0;
  auto quelle = stuecke({viele});
  // The wrapper counts reads and passes them on. All the text is about 4 KB and fits the buffer,
  // so one read must fetch it whole.
  Zeilenleser leser(
      [&](char* ziel, std::size_t max) {
        ++lesungen;
        return quelle(ziel, max);
      },
      65536);
  EXPECT_EQ(alleZeilen(leser), erwartet);
  EXPECT_EQ(lesungen, 2) << "one read for the lines, one for the end";
}

}  // namespace
