// Placeholder until the terminal front end lands.
#include <cstdio>

int main() {
  std::puts("plyedit: not built yet");
  return 1;
}
