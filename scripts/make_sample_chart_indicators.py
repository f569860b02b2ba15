#!/usr/bin/env python3
"""Writes the sample's system chart items into its system chart folder's "Logic" folder from
the one catalogue table (scripts/sample_chart_catalogue.py): the definition of every item
(indicators ".ind" in Indica, strategies ".opt" in Optimize, signals ".sgl" in Signal,
regions ".rgn" in Region, patterns ".ptn" in Pattern, fills ".fll" in Fill), the item
libraries that list them in their section "System" for the objects page, the task bar and
the find box ("New_indica.dat", "New_Optimize.dat", "New_Signal.dat", "New_Region.dat",
"New_Pattern.dat", "New_Fill.dat"), and the formula manager's catalogue: the built-in
functions ("New_function.dat" and one ".fct" per function in Function) and the help of the
language ("LogicHelp.inf").

A user's own items live in the user's chart folder, never here: this folder is the shipped
catalogue and a new release rewrites it whole. Files of these kinds that the table no longer
names are removed.

    python3 scripts/make_sample_chart_indicators.py sample/Data/Chart/Logic
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import chart_logic_records as records  # noqa: E402
import sample_chart_catalogue as catalogue  # noqa: E402

# folder, library, extension, record writer, table of the catalogue
KINDS = [
    ("Indica", "New_indica.dat", ".ind", records.indicator, "indicators"),
    ("Optimize", "New_Optimize.dat", ".opt", records.strategy, "strategies"),
    ("Signal", "New_Signal.dat", ".sgl", records.signal, "signals"),
    ("Region", "New_Region.dat", ".rgn", records.region, "regions"),
    ("Pattern", "New_Pattern.dat", ".ptn", records.pattern, "patterns"),
    ("Fill", "New_Fill.dat", ".fll", records.fill, "fills"),
]


def groups_of(item):
    if isinstance(item, catalogue.Indicator):
        return item.groups
    if isinstance(item, (catalogue.Signal, catalogue.Pattern, catalogue.Fill)):
        return (item.group,)
    return None


def file_name_of(item):
    return getattr(item, "file_name", None) or item.name


def reset_folder(folder, extensions):
    os.makedirs(folder, exist_ok=True)
    for entry in os.listdir(folder):
        if os.path.splitext(entry)[1].lower() in extensions:
            os.remove(os.path.join(folder, entry))


def write(path, data):
    with open(path, "wb") as out:
        out.write(data)


def write_items(root, folder, library, extension, writer, items):
    target = os.path.join(root, folder)
    reset_folder(target, {extension, ".dat"})
    for item in items:
        write(os.path.join(target, file_name_of(item) + extension), writer(item))
    write(os.path.join(target, library),
          records.library([(item.name, getattr(item, "file_name", None), groups_of(item)) for item in items]))


def write_functions(root):
    target = os.path.join(root, "Function")
    reset_folder(target, {".fct", ".dat"})
    for name, formula, description in catalogue.FUNCTIONS:
        write(os.path.join(target, name + ".fct"), records.function(name, formula, description))
    keys = [("Count", str(len(catalogue.FUNCTIONS)))]
    keys += [("Name%d" % i, name) for i, (name, _, _) in enumerate(catalogue.FUNCTIONS)]
    write(os.path.join(target, "New_function.dat"), records.ini([("System", keys)]))


def write_help(root):
    sections = []
    for category, entries in catalogue.LANGUAGE_HELP:
        keys = [("Count", str(len(entries)))]
        for i, (key, sample, meaning) in enumerate(entries, start=1):
            keys += [("key%d" % i, key), ("sample%d" % i, sample), ("Kmean%d" % i, meaning)]
        sections.append((category, keys))
    write(os.path.join(root, "LogicHelp.inf"), records.ini(sections))


def main():
    root = sys.argv[1]
    for folder, library, extension, writer, table in KINDS:
        write_items(root, folder, library, extension, writer, getattr(catalogue, table.upper()))
    write_functions(root)
    write_help(root)


if __name__ == "__main__":
    main()
