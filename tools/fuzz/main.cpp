// What libFuzzer calls. FUZZ_READER names the reader, and FUZZ_FOLDER a folder to work in; fuzz.sh sets both.
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "engine/files/FileUtils.h"
#include "tools/fuzz/Mutation.h"
#include "tools/fuzz/Readers.h"

using namespace velmaroth;

namespace {

constexpr Size kFewPixels{64, 96};

// They live to the end of the process, which libFuzzer leaves without unwinding.
const char* reader = nullptr;
Stage* stage = nullptr;
fuzz::Readers* readers = nullptr;

}  // namespace

extern "C" {

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  reader = std::getenv("FUZZ_READER");
  const char* folder = std::getenv("FUZZ_FOLDER");
  if (!reader || !folder || !fuzz::Readers::has(reader)) {
    std::cerr << "fuzz: FUZZ_READER must name a reader, and FUZZ_FOLDER a folder to work in\n";
    std::exit(2);
  }
  stage = new Stage({.pixels = kFewPixels, .assets = FileUtils::findAssetsOfProgram(), .out = folder});
  readers = new fuzz::Readers(*stage, std::filesystem::absolute(folder));
  return 0;
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  readers->read(reader, {reinterpret_cast<const char*>(data), size});
  stage->getDevice().forgetEvents();
  return 0;
}

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
  std::minstd_rand random(seed);
  const bool keepsForm = std::string_view(reader) != "picture" && random() % 3 != 0;
  std::string bytes(data, data + (keepsForm ? size : LLVMFuzzerMutate(data, size, room)));
  if (keepsForm) fuzz::mutateText(bytes, random);
  if (bytes.starts_with("\x89PNG")) fuzz::mendPngSums(bytes);
  return bytes.copy(reinterpret_cast<char*>(data), room);
}

}  // extern "C"
