// Linked with every object of one layer and only the layers it uses: a
// call into any other layer is an undefined reference (cmake/ReaderLayers.cmake).
int main() { return 0; }
