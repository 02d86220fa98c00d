// The game's entry. It takes no command line; it reads data/ under the current folder.
int main() { return 0; }
