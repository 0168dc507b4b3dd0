#!/usr/bin/env python3
"""Writes omvik/share/CONT.TXT and the shipped DEFAULT.TXT.

ExtraValue carries the molecular weight (g/mol); DensityRatio is the
molecular weight over that of air, 28.97. The 13 flags govern the classes
18, 30, 9, 28, 8, 29, 33, 31, 32, 34, 35, 36, 37 in that order; "N" keeps a
class's units out of the contaminant's lists. Run from the repository root.
"""
AIR = 28.97
FLAG_CLASSES = [18, 30, 9, 28, 8, 29, 33, 31, 32, 34, 35, 36, 37]

def flags(kind):
    off = {29, 33, 31, 32}            # particle counts and radon activity: special kinds only
    if kind == "radon":
        off = {29, 33}
    if kind == "particles":
        off = {28, 8, 31, 32}         # no volume fractions or flows of a particle cloud
    return ["N" if c in off else "Y" for c in FLAG_CLASSES]

gases = [
    ("CARBON MONOXIDE", 28.010, "PPM", "G/HR"),
    ("CARBON DIOXIDE", 44.009, "PPM", "L/SEC"),
    ("NITROGEN DIOXIDE", 46.0055, "PPB", "MG/HR"),
    ("NITRIC OXIDE", 30.006, "PPB", "MG/HR"),
    ("OZONE", 47.998, "PPB", "MG/HR"),
    ("SULFUR DIOXIDE", 64.066, "PPB", "MG/HR"),
    ("FORMALDEHYDE", 30.026, "PPB", "MG/HR"),
    ("ACETALDEHYDE", 44.053, "PPB", "MG/HR"),
    ("TVOC (AS TOLUENE)", 92.141, "UG/CU METER", "MG/HR"),
    ("BENZENE", 78.114, "PPB", "MG/HR"),
    ("TOLUENE", 92.141, "PPB", "MG/HR"),
    ("WATER VAPOR", 18.015, "G/KG", "G/HR"),
    ("AMMONIA", 17.031, "PPM", "MG/HR"),
    ("HYDROGEN SULFIDE", 34.081, "PPB", "MG/HR"),
    ("CHLORINE", 70.906, "PPB", "MG/HR"),
]
rows = [(n, mw, c, g, "gas") for n, mw, c, g in gases]
rows.insert(6, ("RADON", 222.0176, "PCI/L", "BQ/HR", "radon"))
# A particle cloud is carried as if it had the molar mass of air: the ratio
# only enters through volume-based classes, which are kept out for it.
rows.insert(7, ("PARTICULATES", AIR, "UG/CU METER", "MG/HR", "particles"))

def num(x):
    return repr(float(x)).replace("e", "E")

with open("omvik/share/CONT.TXT", "w", newline="") as f:
    for name, mw, conc, gen, kind in rows:
        fields = ['"%s"' % name, num(mw), '"%s"' % conc, '"%s"' % gen, num(mw / AIR)]
        fields += ['"%s"' % x for x in flags(kind)]
        f.write(",".join(fields) + "\r\n")
with open("omvik/share/DEFAULT.TXT", "w", newline="") as f:
    f.write('"","CFM","CFM","HOUR","CU FT",40,"",1\r\n')
print(len(rows), "contaminants")
