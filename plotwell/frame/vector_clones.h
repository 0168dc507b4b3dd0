// The per-point loops of the series drawing are built twice, for the baseline
// instruction set and for AVX2, and the loader picks the one the processor runs.
// AVX2 brings no fused multiply-add, so both give the same bits.
#pragma once

#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
#define PLOTWELL_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define PLOTWELL_VECTOR_CLONES
#endif
