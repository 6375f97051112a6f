#ifndef TAUSCHHANDEL_MAIN_H
#define TAUSCHHANDEL_MAIN_H

// The program entry.
class Main final {
 public:
  Main() = delete;

  // Plays one game on the console. The arguments are not read. A failure the game cannot
  // handle leaves as an exception.
  static void main(int argc, char** argv);
};

#endif
