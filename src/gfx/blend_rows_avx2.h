#pragma once
// The row kernels on AVX2, compiled for that unit alone so the rest of the game still runs on
// any x86-64. Call them only when the processor has AVX2. Private to the blend.
#include <cstddef>
#include <cstdint>

bool avx2Usable();
// Percents 1..99 only; the caller keeps the others on the exact scalar rule.
void avx2BlendChannels(const uint8_t* s, uint8_t* d, size_t n, int32_t percent);
void avx2KeyedCopy(const uint8_t* s, uint8_t* d, size_t n);
void avx2KeyedBlend(const uint8_t* s, uint8_t* d, size_t n, int32_t percent);
