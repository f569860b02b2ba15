#pragma once

// The groups of cases; each registers its cases with AddBench.
void RegisterStoreBenchmarks();
void RegisterFormulaTextBenchmarks();
void RegisterWindowBenchmarks();
void RegisterUserFunctionBenchmarks();
void RegisterRealTimeBenchmarks();
void RegisterIndicatorBenchmarks();
void RegisterOptimizerBenchmarks();
