#!/usr/bin/env python3
"""Writes omvik/share/appendix.txt, the help text "Appendices".

The unit table and the contaminant table of the appendix are generated from
the shipped data files omvik/share/UNIT.TXT and omvik/share/CONT.TXT, so the
help stays true when the data change. Run from the repository root after
changing either file (or tools/make_unit_table.py,
tools/make_contaminant_table.py); the result is committed.

The help viewer shows the file line by line in a fixed-pitch font: every line
is plain ASCII, at most 78 characters, and ends with CR LF.
"""
import sys
import textwrap

SHARE = "omvik/share/"
WIDTH = 78

# The classes of the unit lists, as the program uses them: list code ->
# classes in that list. The contaminant flags govern these classes, in the
# order of FLAG_CLASSES.
CONC_CLASSES = [18, 28, 29, 30, 31, 34, 36]
GEN_CLASSES = [9, 8, 33, 32, 35, 37]
FLAG_CLASSES = [18, 30, 9, 28, 8, 29, 33, 31, 32, 34, 35, 36, 37]

# What each class measures and the base its factors lead to. The order is the
# order of the appendix. A class found in UNIT.TXT but not listed here is
# still printed, after these, under its number.
CLASSES = [
    (8, "VENTILATION AND FILTRATION FLOW; GENERATION AS A FLOW OF THE PURE GAS",
     "cubic metre per second (m3/s)", "FL"),
    (9, "GENERATION RATE BY MASS",
     "kilogram per hour (kg/h)", "MS"),
    (33, "GENERATION RATE AS A PARTICLE COUNT (PARTICULATES)",
     "1000 kg per hour of the assumed particle mass", "PC"),
    (32, "GENERATION RATE AS RADIOACTIVITY (RADON)",
     "1000 kg per hour of radon-222", "RA"),
    (30, "CONCENTRATION BY MASS FRACTION",
     "kg of contaminant per kg of air (kg/kg)", "MF"),
    (28, "CONCENTRATION BY VOLUME FRACTION",
     "m3 of contaminant per m3 of air (1 = 100 %)", "VF"),
    (18, "CONCENTRATION BY MASS PER VOLUME OF AIR",
     "kilogram per cubic metre (kg/m3)", "MV"),
    (29, "CONCENTRATION AS A PARTICLE COUNT (PARTICULATES)",
     "kg per m3 of the assumed particle mass", "PC"),
    (31, "CONCENTRATION AS RADIOACTIVITY (RADON)",
     "kg of radon-222 per m3", "RA"),
    (15, "SPACE VOLUME",
     "cubic metre (m3)", ""),
    (5, "PRESSURE",
     "pascal (Pa)", ""),
]
KIND_NAMES = {"MF": "mass fraction", "VF": "volume fraction", "FL": "flow of the pure gas",
              "MV": "mass per volume", "MS": "mass per time",
              "PC": "particle count", "RA": "radon activity"}


class FieldReader:
    """The data files' reading convention: fields separated by commas or line
    ends, spaces and tabs before a field skipped, a quoted field running to the
    next double quote, an unquoted one trimmed; empty lines between records
    are skipped."""

    def __init__(self, text):
        self.t = text
        self.p = 0

    def _line_end(self):
        return self.p < len(self.t) and self.t[self.p] in "\r\n"

    def _skip_line_end(self):
        if self.t.startswith("\r\n", self.p):
            self.p += 1
        self.p += 1

    def at_end(self):
        while True:
            while self.p < len(self.t) and self.t[self.p] in " \t":
                self.p += 1
            if not self._line_end():
                break
            self._skip_line_end()
        return self.p >= len(self.t)

    def field(self):
        while self.p < len(self.t) and self.t[self.p] in " \t":
            self.p += 1
        if self.p >= len(self.t):
            raise ValueError("a record ends before all its fields")
        if self.t[self.p] == '"':
            close = self.t.index('"', self.p + 1)
            out = self.t[self.p + 1:close]
            self.p = close + 1
            while self.p < len(self.t) and self.t[self.p] != "," and not self._line_end():
                self.p += 1
        else:
            start = self.p
            while self.p < len(self.t) and self.t[self.p] != "," and not self._line_end():
                self.p += 1
            out = self.t[start:self.p].strip(" ")
        if self.p < len(self.t):
            if self.t[self.p] == ",":
                self.p += 1
            else:
                self._skip_line_end()
        return out

    def number(self):
        f = self.field()
        return float("0" + f if f.startswith(".") else f.replace("D", "E").replace("d", "e"))


def read_records(path, count):
    with open(path, encoding="latin-1", newline="") as f:
        r = FieldReader(f.read())
    records = []
    while not r.at_end():
        records.append([r.field() for _ in range(count)])
    return records


def read_units():
    units = []
    for name, cls, factor, exponent, offset, note in read_records(SHARE + "UNIT.TXT", 6):
        units.append({"name": name, "cls": int(float(cls)), "factor": float(factor),
                      "exponent": float(exponent), "offset": float(offset), "note": note})
    return units


def read_contaminants():
    conts = []
    for rec in read_records(SHARE + "CONT.TXT", 18):
        conts.append({"name": rec[0], "mw": float(rec[1]), "conc": rec[2], "gen": rec[3],
                      "ratio": float(rec[4]),
                      "flags": dict(zip(FLAG_CLASSES, [f.upper() for f in rec[5:18]]))})
    return conts


def num(x):
    """A factor in a fixed-pitch column: up to 10 significant digits."""
    s = "%.10G" % x
    if "E" in s:
        mant, exp = s.split("E")
        s = "%sE%s%02d" % (mant, exp[0], abs(int(exp)))
    return s


def wrap(text, indent):
    return textwrap.wrap(text, WIDTH, initial_indent=indent, subsequent_indent=indent,
                         break_on_hyphens=False)


def unit_section(units, out):
    classes_in_file = []
    for u in units:
        if u["cls"] not in classes_in_file:
            classes_in_file.append(u["cls"])
    known = [c[0] for c in CLASSES]
    order = [c for c in CLASSES if c[0] in classes_in_file]
    order += [(c, "UNITS OF CLASS %d" % c, "the first unit of the class with factor 1", "")
              for c in classes_in_file if c not in known]

    for number, (cls, title, base, _) in enumerate(order, 1):
        members = [u for u in units if u["cls"] == cls]
        out.append("")
        out.extend(wrap("A.%d  %s" % (number, title), ""))
        out.extend(wrap("(class %d; base: %s)" % (cls, base), "      "))
        out.append("")
        out.append("      UNIT              FACTOR TO BASE")
        out.append("      ----------------  -----------------")
        for u in members:
            out.append("      %-16s  %s" % (u["name"], num(u["factor"])))
            extra = []
            if u["exponent"] != 1:
                extra.append("value raised to the power %s first" % num(u["exponent"]))
            if u["offset"] != 0:
                extra.append("%s added to the result" % num(u["offset"]))
            if extra:
                out.extend(wrap("; ".join(extra), " " * 24))
            if u["note"]:
                out.extend(wrap(u["note"], " " * 24))


def kinds_offered(cont, units, classes):
    """The class codes of a contaminant's list: allowed by its flags and
    holding at least one unit."""
    present = {u["cls"] for u in units}
    return [c for c in classes if c in present and cont["flags"].get(c, "Y") != "N"]


def contaminant_section(conts, units, out):
    kind_of = {c[0]: c[3] for c in CLASSES}
    out.append("      CONTAMINANT         MOL.WT.  RATIO x  CONC. UNIT    GEN. UNIT")
    out.append("      -----------------  --------  -------  ------------  -----------")
    for c in conts:
        out.append(("      %-17s  %8s  %7.4f  %-12s  %s" %
                    (c["name"], "%.4f" % c["mw"] if c["mw"] < 1000 else num(c["mw"]),
                     c["ratio"], c["conc"], c["gen"])).rstrip())
    out.append("")
    out.extend(wrap(
        "Unit kinds each contaminant offers (an X marks a kind whose units "
        "appear in its lists):", ""))
    out.append("")
    # In the order of Appendix A; classes without units are left out.
    conc_kinds = [k for k in kind_of if k in CONC_CLASSES and kind_of[k]]
    gen_kinds = [k for k in kind_of if k in GEN_CLASSES and kind_of[k]]
    present = {u["cls"] for u in units}
    conc_kinds = [k for k in conc_kinds if k in present]
    gen_kinds = [k for k in gen_kinds if k in present]
    head1 = "      %-17s  %s   %s" % ("", "CONCENTRATION".ljust(3 * len(conc_kinds) - 1),
                                      "GENERATION")
    head2 = "      %-17s  %s   %s" % ("CONTAMINANT", " ".join(kind_of[k] for k in conc_kinds),
                                      " ".join(kind_of[k] for k in gen_kinds))
    out.append(head1.rstrip())
    out.append(head2.rstrip())
    out.append("      " + "-" * 17 + "  " + "-" * (3 * len(conc_kinds) - 1) + "   " +
               "-" * (3 * len(gen_kinds) - 1))
    for c in conts:
        cc = kinds_offered(c, units, conc_kinds)
        gc = kinds_offered(c, units, gen_kinds)
        row = "      %-17s  %s   %s" % (
            c["name"], " ".join(" X" if k in cc else " -" for k in conc_kinds),
            " ".join(" X" if k in gc else " -" for k in gen_kinds))
        out.append(row.rstrip())
    out.append("")
    codes = []
    for k in conc_kinds + gen_kinds:
        if kind_of[k] not in codes:
            codes.append(kind_of[k])
    out.extend(wrap("Key: " + "; ".join("%s %s" % (k, KIND_NAMES[k]) for k in codes) + ".",
                    "      "))


def para(text):
    """A paragraph of running text, wrapped to the viewer's width."""
    return wrap(text, "")


def main():
    units = read_units()
    conts = read_contaminants()
    present = [c for c in sorted({u["cls"] for u in units})]
    plain = all(u["exponent"] == 1 and u["offset"] == 0 for u in units)
    out = []
    out += [
        "OMVIK TOOLS - APPENDICES",
        "========================",
        "",
        "Appendix A  The unit table (UNIT.TXT)",
        "Appendix B  The contaminant table (CONT.TXT)",
        "",
    ]
    out += para("These tables are printed from the data files as they are shipped "
                "with the program. The factors are shown to at most 10 significant "
                "digits; the files hold them in full.")
    out += [
        "",
        "",
        "APPENDIX A.  THE UNIT TABLE (UNIT.TXT)",
        "--------------------------------------",
        "",
        "Each unit belongs to a class: the kind of quantity it measures. A value v",
        "in a unit is taken to the base of its class as",
        "",
        "      base value = FACTOR x v ^ EXPONENT + OFFSET",
        "",
    ]
    text = "and from the base back to a unit the other way round."
    if plain:
        text += (" Every unit in the table has EXPONENT 1 and OFFSET 0, so the "
                 "base value is simply FACTOR x v.")
    text += (" Two units of one class convert through the base alone; units of "
             "different classes convert through the density ratio of the "
             "contaminant (see the help text \"Calculation\"). The text under "
             "each unit is the note that UNIT.TXT keeps with it: how the factor "
             "was derived.")
    out += para(text)
    out.append("")
    out += para(
        "Concentration lists show the units of classes %s and generation lists "
        "those of classes %s, in the order of the file, leaving out the classes "
        "a contaminant does not offer (Appendix B). Ventilation and filtration "
        "lists show class 8, the volume list class 15 and the pressure list "
        "class 5." % (", ".join(str(c) for c in CONC_CLASSES if c in present),
                      ", ".join(str(c) for c in GEN_CLASSES if c in present)))
    out.append("")
    out += para(
        "Units of volume flow (class 8) are also offered as generation rates: a "
        "release given as the flow of the pure contaminant gas, for example "
        "L/SEC of carbon dioxide.")
    unit_section(units, out)
    out += [
        "",
        "",
        "APPENDIX B.  THE CONTAMINANT TABLE (CONT.TXT)",
        "---------------------------------------------",
        "",
    ]
    out += para(
        "MOL.WT. is the molecular weight in g/mol. RATIO x is the density ratio "
        "that CONT.TXT holds for the contaminant: its molecular weight divided by "
        "28.97, that of air. The program uses it to convert between volume-based "
        "and mass-based units. CONC. UNIT and GEN. UNIT are the units that the "
        "concentration and generation lists select first for the contaminant, "
        "as shipped; the Defaults window changes them.")
    out.append("")
    contaminant_section(conts, units, out)
    for c in conts:
        if c["name"].upper() != "PARTICULATES":
            continue
        off = [k for k in (28, 8) if c["flags"].get(k) == "N"]
        text = ("PARTICULATES are carried with a molecular weight of %s, giving a "
                "density ratio of %.4f." % (("%.4f" % c["mw"]).rstrip("0").rstrip("."),
                                            c["ratio"]))
        if off == [28, 8]:
            text += (" They offer no volume-fraction or volume-flow units, in which "
                     "that ratio would matter.")
        text += (" Their particle-count units rest on the assumed particle given in "
                 "the notes of Appendix A; see the cautions in \"Notes and Examples\".")
        out.append("")
        out += para(text)
    out += ["", "End of the appendices."]

    bad = [(i + 1, l) for i, l in enumerate(out)
           if len(l) > WIDTH or any(ord(ch) < 32 or ord(ch) > 126 for ch in l)]
    if bad:
        for n, l in bad:
            print("line %d too long or not plain ASCII: %r" % (n, l), file=sys.stderr)
        return 1
    with open(SHARE + "appendix.txt", "w", newline="", encoding="ascii") as f:
        f.write("".join(l.rstrip() + "\r\n" for l in out))
    print(len(units), "units,", len(conts), "contaminants,", len(out), "lines")
    return 0


if __name__ == "__main__":
    sys.exit(main())
