#!/usr/bin/env python3
"""Writes omvik/share/UNIT.TXT from the derivations below.

Each class has a base unit; a unit's Factor takes a value in the unit to the
base (Exponent 1, Offset 0 for every shipped unit). Run from the repository
root after changing a derivation; the file is committed.
"""
import math

FT3 = 0.028316846592          # m3 per cubic foot (exact)
LB = 0.45359237               # kg per pound (exact)
INH2O = 249.08891             # Pa per inch of water at 4 C
MMHG = 133.322387415          # Pa per mm of mercury
PSI = 6894.757293168          # Pa per lbf/in2
GALLON = 0.003785411784       # m3 per US gallon (exact)

# Radon-222: half-life 3.8235 d, molar mass 222.0176 g/mol.
RN_LAMBDA = math.log(2) / (3.8235 * 86400)               # 1/s
RN_BQ_PER_KG = RN_LAMBDA * 6.02214076e23 / 0.2220176     # Bq per kg of radon
KG_PER_BQ = 1 / RN_BQ_PER_KG
# Particles: counted particles are taken as spheres of 1 um diameter and
# unit density (1000 kg/m3).
KG_PER_PARTICLE = math.pi / 6 * (1e-6) ** 3 * 1000

units = []
def u(name, cls, factor, note):
    units.append((name, cls, factor, note))

# Class 8, volume flow, base m3/s (also generation as a flow of the pure contaminant).
u("CU METER / SEC", 8, 1, "base of class 8")
u("CFM", 8, FT3 / 60, "cubic feet per minute: 0.028316846592 m3 / 60 s")
u("L/SEC", 8, 0.001, "litres per second: 0.001 m3/s")
u("CU METER / HR", 8, 1 / 3600, "1 m3 / 3600 s")
u("CU METER / MIN", 8, 1 / 60, "1 m3 / 60 s")
u("L/MIN", 8, 0.001 / 60, "0.001 m3 / 60 s")
u("ML/MIN", 8, 1e-6 / 60, "1E-6 m3 / 60 s")
u("CFH", 8, FT3 / 3600, "cubic feet per hour: 0.028316846592 m3 / 3600 s")
# Class 9, mass generation, base kg/h (M(9,8) = 4348.9 x takes m3/s of the pure contaminant to kg/h).
u("KG/SEC", 9, 3600, "3600 s per hour")
u("KG/HR", 9, 1, "base of class 9")
u("G/SEC", 9, 3.6, "0.001 kg x 3600 s/h")
u("G/MIN", 9, 0.06, "0.001 kg x 60 min/h")
u("G/HR", 9, 0.001, "0.001 kg/h")
u("G/DAY", 9, 0.001 / 24, "0.001 kg / 24 h")
u("MG/SEC", 9, 0.0036, "1E-6 kg x 3600 s/h")
u("MG/MIN", 9, 6e-5, "1E-6 kg x 60 min/h")
u("MG/HR", 9, 1e-6, "1E-6 kg/h")
u("UG/MIN", 9, 6e-8, "1E-9 kg x 60 min/h")
u("UG/HR", 9, 1e-9, "1E-9 kg/h")
u("LB/HR", 9, LB, "0.45359237 kg/h")
u("LB/DAY", 9, LB / 24, "0.45359237 kg / 24 h")
# Class 30, mass fraction, base kg/kg.
u("KG/KG", 30, 1, "base of class 30; kg of contaminant per kg of air")
u("G/KG", 30, 0.001, "0.001 kg/kg")
u("MG/KG", 30, 1e-6, "1E-6 kg/kg")
# Class 28, volume fraction, base m3/m3.
u("PPM", 28, 1e-6, "parts per million by volume: 1E-6 m3/m3")
u("PPB", 28, 1e-9, "parts per billion by volume: 1E-9 m3/m3")
u("PPHM", 28, 1e-8, "parts per hundred million by volume: 1E-8 m3/m3")
u("PERCENT", 28, 0.01, "percent by volume: 0.01 m3/m3")
# Class 18, mass concentration, base kg/m3 (1.208 kg of air per m3).
u("KG/CU METER", 18, 1, "base of class 18")
u("G/CU METER", 18, 0.001, "0.001 kg/m3")
u("MG/CU METER", 18, 1e-6, "1E-6 kg/m3")
u("UG/CU METER", 18, 1e-9, "1E-9 kg/m3")
u("NG/CU METER", 18, 1e-12, "1E-12 kg/m3")
u("MG/L", 18, 0.001, "1E-6 kg / 0.001 m3")
u("GRAINS/CU FT", 18, 64.79891e-6 / FT3, "0.06479891 g / 0.028316846592 m3")
# Class 29, particle count concentration, base kg/m3.
u("PARTICLES/CC", 29, 1e6 * KG_PER_PARTICLE,
  "ASSUMED 1 um unit-density spheres (5.235988E-16 kg each); 1E6 per m3")
u("PARTICLES/L", 29, 1e3 * KG_PER_PARTICLE,
  "ASSUMED 1 um unit-density spheres (5.235988E-16 kg each); 1000 per m3")
u("PARTICLES/CU FT", 29, KG_PER_PARTICLE / FT3,
  "ASSUMED 1 um unit-density spheres (5.235988E-16 kg each); per 0.028316846592 m3")
# Class 31, radon activity concentration, base kg/m3.
u("BQ/CU METER", 31, KG_PER_BQ,
  "radon-222 specific activity %.5E Bq/kg (half-life 3.8235 d)" % RN_BQ_PER_KG)
u("PCI/L", 31, 37 * KG_PER_BQ, "1 pCi/L = 37 Bq/m3 of radon-222")
# Class 33, particle generation, base 1000 kg/h.
u("PARTICLES/SEC", 33, KG_PER_PARTICLE * 3600 / 1000,
  "ASSUMED 1 um unit-density spheres; 5.235988E-16 kg x 3600 s/h / 1000 kg/h")
u("PARTICLES/MIN", 33, KG_PER_PARTICLE * 60 / 1000,
  "ASSUMED 1 um unit-density spheres; 5.235988E-16 kg x 60 min/h / 1000 kg/h")
u("PARTICLES/HR", 33, KG_PER_PARTICLE / 1000,
  "ASSUMED 1 um unit-density spheres; 5.235988E-16 kg / 1000 kg/h")
# Class 32, radon entry rate, base 1000 kg/h.
u("BQ/HR", 32, KG_PER_BQ / 1000, "radon-222: 1 Bq = %.5E kg; per 1000 kg/h" % KG_PER_BQ)
u("BQ/SEC", 32, KG_PER_BQ * 3600 / 1000, "radon-222; 3600 s/h; per 1000 kg/h")
u("PCI/HR", 32, 0.037 * KG_PER_BQ / 1000, "1 pCi = 0.037 Bq of radon-222; per 1000 kg/h")
u("PCI/MIN", 32, 0.037 * KG_PER_BQ * 60 / 1000, "0.037 Bq x 60 min/h; per 1000 kg/h")
# Class 15, volume, base m3.
u("CU METER", 15, 1, "base of class 15")
u("CU FT", 15, FT3, "0.028316846592 m3 (exact)")
u("LITER", 15, 0.001, "0.001 m3")
u("CU YARD", 15, 27 * FT3, "27 cubic feet")
u("GALLON", 15, GALLON, "US gallon, 0.003785411784 m3 (exact)")
# Class 5, pressure, base Pa.
u("PA", 5, 1, "base of class 5")
u("KPA", 5, 1000, "1000 Pa")
u("HPA", 5, 100, "100 Pa")
u("MBAR", 5, 100, "100 Pa")
u("BAR", 5, 100000, "100000 Pa")
u("ATM", 5, 101325, "standard atmosphere, 101325 Pa")
u("PSI", 5, PSI, "pound-force per square inch, 6894.757293168 Pa")
u("IN H2O", 5, INH2O, "inch of water at 4 C, 249.08891 Pa")
u("MM H2O", 5, 9.80665, "mm of water, 9.80665 Pa")
u("IN HG", 5, 25.4 * MMHG, "inch of mercury at 0 C, 25.4 mm Hg")
u("MM HG", 5, MMHG, "mm of mercury at 0 C, 133.322387415 Pa")

with open("omvik/share/UNIT.TXT", "w", newline="") as f:
    for name, cls, factor, note in units:
        f.write('"%s",%d,%s,1,0,"%s"\r\n' % (name, cls, repr(float(factor)).replace("e", "E"), note))
print(len(units), "units")
