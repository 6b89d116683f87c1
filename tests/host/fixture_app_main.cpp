// The zelo program with the fixture table in place of the interface, so
// window tests can rely on known pages, a module worker and a wasm module.
#include "app/zelo_main.h"
#include "fixture_assets.h"

int main(int argc, char** argv) {
  return zelo::host::zeloMain(argc, argv, zelo::test::fixtureAssets());
}
