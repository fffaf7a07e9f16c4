// Code page 932 over a big mixed text, both ways, beside glibc's iconv converting the same
// buffer whole in one call.
#include <benchmark/benchmark.h>
#include <iconv.h>

#include <vector>

#include "sjis_text.h"

namespace {

// Turns the benchmark's argument into a byte count: 20 << 20 is 20,971,520, and MixedSjisText cuts
// that down to whole lines, so the text is slightly shorter and never ends inside a two-byte
// character.
std::string TextOfMegabytes(const benchmark::State& state) {
  return MixedSjisText(static_cast<std::size_t>(state.range(0)) << 20);
}

// The whole input in one iconv call into a buffer made once, big enough for all of it.
void IconvWhole(benchmark::State& state, const char* to, const char* from, const char* in,
                std::size_t size, std::size_t outCapacity) {
  iconv_t cd = iconv_open(to, from);
  std::vector<char> out(outCapacity);
  for (auto _ : state) {
    // Null buffers put the descriptor back in its initial conversion state, so each pass starts
    // alike.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // iconv moves these pointers and lowers both counts as it converts, so they are set afresh on
    // every pass.
    auto* inPtr = const_cast<char*>(in);
    std::size_t inLeft = size;
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    // An output buffer that is too small also ends here, as an error.
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
      state.SkipWithError("iconv failed");
    benchmark::DoNotOptimize(outPtr);
  }
  iconv_close(cd);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void BM_Cp932ToUnicode(benchmark::State& state) {
  const std::string bytes = TextOfMegabytes(state);
  for (auto _ : state) benchmark::DoNotOptimize(pw::cp932::ToUnicode(bytes));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Cp932ToUnicode)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_IconvCp932ToUnicode(benchmark::State& state) {
  const std::string bytes = TextOfMegabytes(state);
  // A CP932 character of one or two bytes becomes one UTF-16 unit of two bytes, so twice the input
  // size is enough.
  IconvWhole(state, "UTF-16LE", "CP932", bytes.data(), bytes.size(), bytes.size() * 2);
}
BENCHMARK(BM_IconvCp932ToUnicode)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_Cp932FromUnicode(benchmark::State& state) {
  const QString text = pw::cp932::ToUnicode(TextOfMegabytes(state));
  for (auto _ : state) benchmark::DoNotOptimize(pw::cp932::FromUnicode(text));
  // size() counts UTF-16 units; times 2 gives input bytes, the same measure IconvWhole reports.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size() * 2));
}
BENCHMARK(BM_Cp932FromUnicode)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_IconvCp932FromUnicode(benchmark::State& state) {
  const QString text = pw::cp932::ToUnicode(TextOfMegabytes(state));
  const auto size = static_cast<std::size_t>(text.size()) * 2;
  // Each two-byte unit yields at most two CP932 bytes, so the output needs no more room than the
  // input.
  IconvWhole(state, "CP932", "UTF-16LE", reinterpret_cast<const char*>(text.utf16()), size, size);
}
BENCHMARK(BM_IconvCp932FromUnicode)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
