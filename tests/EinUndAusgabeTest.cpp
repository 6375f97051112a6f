/*
 * Drives the console class through real descriptors and checks how it cuts input into lines, turns
 * lines into numbers and writes bytes out. The plain cases use a Testkonsole over files; those
 * about blocking, vanished readers and failing reads make their own pipes or open a directory,
 * because a plain file cannot show them. Where both ends of a pipe are in use, a second thread
 * serves the other end and is joined before the test closes the read end.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "EinUndAusgabe.h"
#include "Hilfen.h"

namespace {

struct Zahlfall {
  const char* zeile;
  std::int32_t wert;
};

TEST(EinUndAusgabeTest, NumberSyntax) {
  // The result -1 stands both for the number itself and for a line that is no number. A 0x or #
  // prefix means base 16 and a leading 0 base 8, so "010" is 8 and "08" fails, 8 being no octal
  // digit. The range is checked with the sign: 2147483648 fails but -2147483648 passes.
  const Zahlfall faelle[] = {
      {"3", 3},
      {"42", 42},
      {"+7", 7},
      {"-7", -7},
      {"0x1f", 31},
      {"0X1F", 31},
      {"-0x10", -16},
      {"0xAbC", 2748},
      {"#ff", 255},
      {"+#10", 16},
      {"-#1", -1},
      {"#0", 0},
      {"010", 8},
      {"-017", -15},
      {"00", 0},
      {"08", -1},
      {"-01", -1},
      {"0000000001", 1},
      {"0", 0},
      {"-0", 0},
      {"+0", 0},
      {"0x0", 0},
      {"-0x1", -1},
      {"0x-1", -1},
      {"#-1", -1},
      {"0-1", -1},
      // A sign after the prefix is no number even where the digits are zero.
      {"0x-0", -1},
      {"#-0", -1},
      {"0-0", -1},
      {"-0x-0", -1},
      {"+-1", -1},
      {"--1", -1},
      {"-+1", -1},
      {"0x", -1},
      {"#", -1},
      {"+", -1},
      {"-", -1},
      {"", -1},
      {"0x#1", -1},
      {"#0x1", -1},
      {" 1", -1},
      {"1 ", -1},
      {"1\t", -1},
      {"1.0", -1},
      {"1e3", -1},
      {"1_000", -1},
      {"ab", -1},
      {"0b1", -1},
      {"0o7", -1},
      {"1a", -1},
      {"0xg", -1},
      {"2147483647", 2147483647},
      {"2147483648", -1},
      {"-2147483648", -2147483647 - 1},
      {"-2147483649", -1},
      {"0x7fffffff", 2147483647},
      {"0x80000000", -1},
      {"-0x80000000", -2147483647 - 1},
      {"-0x80000001", -1},
      {"017777777777", 2147483647},
      {"020000000000", -1},
      {"4294967297", -1},
      {"0x100000001", -1},
      {"-4294967295", -1},
      {"18446744073709551617", -1},
      {"00000000000000000000000000000000000007", 7},
      // A hundred digits: no number, and certainly not the value of its last 32 bits.
      {"1000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "000000000000001",
       -1},
      // Only ASCII digits count.
      {"\xd9\xa3", -1},
      {"\xef\xbc\x91", -1},
  };
  for (const auto& fall : faelle) {
    EXPECT_EQ(EinUndAusgabe::alsZahl(fall.zeile), fall.wert) << "line \"" << fall.zeile << "\"";
  }
  // The length is given because a plain C string would end at the NUL and pass as 1.
  EXPECT_EQ(EinUndAusgabe::alsZahl(std::string("1\0", 2)), -1) << "1 and a NUL byte";
}

TEST(EinUndAusgabeTest, LineEndsOfAllThreeKindsGiveTheSameLines) {
  for (const char* eingabe : {"eins\nzwei\n", "eins\r\nzwei\r\n", "eins\rzwei\r", "eins\nzwei"}) {
    Testkonsole k(eingabe);
    EXPECT_EQ(k.io().leseString(), "eins") << eingabe;
    EXPECT_EQ(k.io().leseString(), "zwei") << eingabe;
    EXPECT_EQ(k.io().leseString(), std::nullopt) << eingabe;
    EXPECT_EQ(k.io().leseString(), std::nullopt) << "the end stays the end: " << eingabe;
  }
}

TEST(EinUndAusgabeTest, CarriageReturnsAndLineFeedsMixed) {
  // CR LF counts as one line end, while the two CRs after C are two and enclose an empty line; D
  // is followed by two more empty lines, one ended by LF and one by CR LF.
  Testkonsole k("A\rB\nC\r\rD\n\n\r\nE");
  for (const char* erwartet : {"A", "B", "C", "", "D", "", "", "E"}) {
    EXPECT_EQ(k.io().leseString(), erwartet);
  }
  EXPECT_EQ(k.io().leseString(), std::nullopt);
}

TEST(EinUndAusgabeTest, LinesKeepBlanksTabsAndEveryByte) {
  const std::string roh("  Hans \t Wurst  \0\x01\x7f\xe4\xff\x80", 22);
  Testkonsole k(roh + "\n");
  EXPECT_EQ(k.io().leseString(), roh);
}

TEST(EinUndAusgabeTest, UndefinedCodePageBytesComeBackAsQuestionMarks) {
  // The literal is split because a hex escape takes in all hex digits that follow it, and b and c
  // would count as such.
  Testkonsole k(
      "a\x81"
      "b\x8d\x8f\x90\x9d"
      "c\x80\x8e\n");
  EXPECT_EQ(k.io().leseString(), "a?b????c\x80\x8e");
}

TEST(EinUndAusgabeTest, AVeryLongLineIsReadWhole) {
  const std::string lang(300000, 'x');
  Testkonsole k(lang + "\r\n" + lang);
  EXPECT_EQ(k.io().leseString(), lang);
  EXPECT_EQ(k.io().leseString(), lang);
  EXPECT_EQ(k.io().leseString(), std::nullopt);
}

TEST(EinUndAusgabeTest, NumbersAreReadLineByLine) {
  Testkonsole k("7\n\n-0x10\nzwei\n");
  EXPECT_EQ(k.io().leseInteger(), 7);
  EXPECT_EQ(k.io().leseInteger(), -1) << "empty line";
  EXPECT_EQ(k.io().leseInteger(), -16);
  EXPECT_EQ(k.io().leseInteger(), -1) << "no number";
  EXPECT_EQ(k.io().leseInteger(), 0) << "end of input counts as 0";
  EXPECT_EQ(k.io().leseInteger(), 0) << "and stays so";
}

TEST(EinUndAusgabeTest, WritesExactlyTheBytesGiven) {
  Testkonsole k("");
  k.io().ausgeben("Spielername: ");
  k.io().ausgeben("");
  k.io().ausgeben(std::string("a\nb\0c\n", 6));
  EXPECT_EQ(k.ausgabe(), std::string("Spielername: a\nb\0c\n", 19));
}

TEST(EinUndAusgabeTest, WritingToAVanishedReaderIsDroppedSilently) {
  ::signal(SIGPIPE, SIG_IGN);  // as the program does at its start
  int rohr[2];
  ASSERT_EQ(::pipe(rohr), 0);
  ::close(rohr[0]);
  // With the read end already closed, the writes to the pipe fail; the test passes by getting
  // through without an exception or a signal.
  EinUndAusgabe io(STDIN_FILENO, rohr[1]);
  io.ausgeben("niemand liest das");
  io.ausgeben(std::string(200000, 'x'));
  ::close(rohr[1]);
  EinUndAusgabe geschlossen(STDIN_FILENO, 1000);  // no such descriptor
  geschlossen.ausgeben("verloren");
}

TEST(EinUndAusgabeTest, ALargeTextLeavesWholeThroughAPipe) {
  int rohr[2];
  ASSERT_EQ(::pipe(rohr), 0);
  const std::string text(1 << 20, 'z');
  std::string gelesen;
  // A megabyte is more than a pipe holds by default, so without a reader at work the write would
  // never finish.
  std::thread leser([&] {
    char stueck[4096];
    ssize_t n;
    while ((n = ::read(rohr[0], stueck, sizeof stueck)) > 0) gelesen.append(stueck, n);
  });
  {
    EinUndAusgabe io(STDIN_FILENO, rohr[1]);
    io.ausgeben(text);
  }
  ::close(rohr[1]);
  // The write end must be closed first: only then does read return 0 and the reader finish.
  leser.join();
  ::close(rohr[0]);
  EXPECT_EQ(gelesen.size(), text.size());
  EXPECT_EQ(gelesen, text);
}

TEST(EinUndAusgabeTest, ANonBlockingInputIsWaitedFor) {
  int rohr[2];
  ASSERT_EQ(::pipe(rohr), 0);
  ASSERT_EQ(::fcntl(rohr[0], F_SETFL, O_NONBLOCK), 0);
  std::thread schreiber([&] {
    // The delay makes it likely that the first read finds the pipe empty and fails with EAGAIN,
    // which must not be taken for the end of input.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(::write(rohr[1], "5\n", 2), 2);
    ::close(rohr[1]);
  });
  EinUndAusgabe io(rohr[0], STDOUT_FILENO);
  EXPECT_EQ(io.leseInteger(), 5);
  EXPECT_EQ(io.leseString(), std::nullopt);
  schreiber.join();
  ::close(rohr[0]);
}

TEST(EinUndAusgabeTest, ReadsThatKeepFailingEndInAnError) {
  const int verzeichnis = ::open("/", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(verzeichnis, 0);
  EinUndAusgabe io(verzeichnis, STDOUT_FILENO);
  // A directory can be opened, but reading it fails. The first kFehlerGrenze - 1 failures give
  // empty lines and the next one throws, though another method makes that read: both share one
  // count.
  for (int i = 1; i < EinUndAusgabe::kFehlerGrenze; ++i) {
    EXPECT_EQ(io.leseString(), "") << "failed read " << i << " gives the empty text";
  }
  EXPECT_THROW(io.leseInteger(), std::runtime_error);
  ::close(verzeichnis);
}

}  // namespace
