/*
 * Runs zeloMain on the embedded assets and returns its exit status.
 */
#include "app/zelo_main.h"
#include "assets/embedded_assets.h"

int main(int argc, char** argv) {
  return zelo::host::zeloMain(argc, argv, zelo::host::embeddedAssets());
}
