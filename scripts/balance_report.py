#!/usr/bin/env python3
"""Writes the balance report from the campaign runs of scripts/balance.

    balance_report.py BEFORE_DIR AFTER_DIR REPORT.md PLOT.png

Each run folder holds seed-N.jsonl files: one JSON object per battle, then a summary object. BEFORE_DIR
may be missing; then the report has no comparison.
"""

import json
import os
import statistics
import subprocess
import sys
import tempfile


def load(folder):
    runs = {}
    if not os.path.isdir(folder):
        return runs
    for name in sorted(os.listdir(folder)):
        if not (name.startswith("seed-") and name.endswith(".jsonl")):
            continue
        seed = int(name[len("seed-"):-len(".jsonl")])
        battles, summary = [], None
        with open(os.path.join(folder, name)) as f:
            for line in f:
                line = line.strip()
                if not line:
                    continue
                row = json.loads(line)
                if "battle" in row:
                    battles.append(row)
                else:
                    summary = row
        runs[seed] = {"battles": battles, "summary": summary or {"finished": False, "why": "no summary"}}
    return runs


def clock(seconds):
    minutes = int(round(seconds / 60))
    return f"{minutes // 60}:{minutes % 60:02d}"


def opened_curve(battles):
    """Stages won so far after each battle: the x and y of one line of the plot."""
    won, curve = set(), [(0, 0)]
    for b in battles:
        if b["won"]:
            won.add((b["planet"], b["stage"]))
        curve.append((b["battle"], len(won)))
    return curve


def headline(runs):
    rows = ["| seed | finished | battles | won | lost | game time (h:mm) | coins earned | coins spent | last hero |",
            "|---:|---|---:|---:|---:|---:|---:|---:|---:|"]
    for seed, run in sorted(runs.items()):
        b, s = run["battles"], run["summary"]
        won = sum(1 for x in b if x["won"])
        rows.append(f"| {seed} | {'yes' if s.get('finished') else 'no: ' + s.get('why', '')} | {len(b)} | {won} | "
                    f"{len(b) - won} | {clock(s.get('gameTime', 0))} | {sum(x['coinsEarned'] for x in b)} | "
                    f"{sum(x['coinsSpent'] for x in b)} | {b[-1]['hero'] + 1 if b else '-'} |")
    return rows


def spread(values):
    if not values:
        return "-"
    lo, hi = min(values), max(values)
    return f"{lo}" if lo == hi else f"{lo}–{hi}"


def planet_tables(runs):
    planets = sorted({b["planet"] for run in runs.values() for b in run["battles"]})
    out = []
    for planet in planets:
        out += [f"### Planet {planet}", "",
                "| seed | battles | won | coins earned | coins spent | game time (h:mm) |",
                "|---:|---:|---:|---:|---:|---:|"]
        for seed, run in sorted(runs.items()):
            here = [b for b in run["battles"] if b["planet"] == planet]
            if not here:
                continue
            out.append(f"| {seed} | {len(here)} | {sum(1 for b in here if b['won'])} | "
                       f"{sum(b['coinsEarned'] for b in here)} | {sum(b['coinsSpent'] for b in here)} | "
                       f"{clock(sum(b['seconds'] for b in here))} |")
        out += ["", "At the first win of each stage, over the seeds (hero numbers count from 1; skill levels "
                    "are the four skills' upgrade levels):", "",
                "| stage | tries | battle time (s, median) | heroes | health | mana | skill levels |",
                "|---:|---:|---:|---|---:|---:|---|"]
        stages = sorted({b["stage"] for run in runs.values() for b in run["battles"] if b["planet"] == planet})
        for stage in stages:
            tries, seconds, heroes, health, mana, skills = [], [], set(), [], [], set()
            for run in runs.values():
                here = [b for b in run["battles"] if (b["planet"], b["stage"]) == (planet, stage)]
                first = next((i for i, b in enumerate(here) if b["won"]), None)
                if first is None:
                    continue
                win = here[first]
                tries.append(first + 1)
                seconds.append(win["seconds"])
                heroes.add(win["hero"] + 1)
                health.append(win["health"])
                mana.append(win["mana"])
                skills.add("/".join(str(level) for level in win["skillLevels"]))
            median = f"{statistics.median(seconds):.0f}" if seconds else "-"
            out.append(f"| {stage} | {spread(tries)} | {median} | {', '.join(map(str, sorted(heroes))) or '-'} | "
                       f"{spread(health)} | {spread(mana)} | {', '.join(sorted(skills)) or '-'} |")
        out.append("")
    return out


def compare(before, after):
    rows = ["| seed | before: finished | battles | game time | after: finished | battles | game time |",
            "|---:|---|---:|---:|---|---:|---:|"]
    for seed in sorted(set(before) | set(after)):
        cells = []
        for runs in (before, after):
            run = runs.get(seed)
            if not run:
                cells += ["-", "-", "-"]
                continue
            s = run["summary"]
            cells += ["yes" if s.get("finished") else "no", str(len(run["battles"])), clock(s.get("gameTime", 0))]
        rows.append(f"| {seed} | " + " | ".join(cells) + " |")
    return rows


def tries_to_win(run):
    """(planet, stage) -> the battles it took to win it the first time."""
    tries, won = {}, {}
    for b in run["battles"]:
        key = (b["planet"], b["stage"])
        if key in won:
            continue
        tries[key] = tries.get(key, 0) + 1
        if b["won"]:
            won[key] = tries[key]
    return won


def most_tries(runs, planet=None):
    return max((t for run in runs.values() for (p, _), t in tries_to_win(run).items() if planet in (None, p)),
               default=0)


def curve(before, after):
    """Defeats per planet, the mean over the seeds, and the most tries a stage took: before and after."""
    planets = sorted({b["planet"] for runs in (before, after) for run in runs.values() for b in run["battles"]})
    rows = ["| planet | defeats, mean (before) | most tries (before) | defeats, mean (after) | most tries (after) |",
            "|---:|---:|---:|---:|---:|"]

    def mean_defeats(runs, planet):
        if not runs:
            return "-"
        total = sum(1 for run in runs.values() for b in run["battles"] if b["planet"] == planet and not b["won"])
        return f"{total / len(runs):.2f}"

    for planet in planets:
        rows.append(f"| {planet} | {mean_defeats(before, planet)} | {most_tries(before, planet) or '-'} | "
                    f"{mean_defeats(after, planet)} | {most_tries(after, planet) or '-'} |")
    return rows


def plot(before, after, png):
    with tempfile.TemporaryDirectory() as work:
        lines = []
        for label, runs, style in (("after", after, "lines lw 2"), ("before", before, "lines dt 2 lw 1")):
            for seed, run in sorted(runs.items()):
                data = os.path.join(work, f"{label}-{seed}.dat")
                with open(data, "w") as f:
                    for x, y in opened_curve(run["battles"]):
                        f.write(f"{x} {y}\n")
                lines.append(f"'{data}' using 1:2 with {style} title '{label}, seed {seed}'")
        script = os.path.join(work, "plot.gp")
        with open(script, "w") as f:
            f.write(f"""set terminal pngcairo size 1200,700 font 'DejaVu Sans,11'
set output '{os.path.abspath(png)}'
set title 'Stages won against battles played, one line per seed'
set xlabel 'battles played'
set ylabel 'stages won'
set key outside right top
set grid
plot {', '.join(lines)}
""")
        subprocess.run(["gnuplot", script], check=True)


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    before_dir, after_dir, report, png = sys.argv[1:]
    before, after = load(before_dir), load(after_dir)
    if not after:
        sys.exit(f"balance_report: no runs in {after_dir}")
    plot(before, after, png)

    finished = sum(1 for r in after.values() if r["summary"].get("finished"))
    out = ["# Balance", "",
           "The whole campaign as the built-in player plays it (`lanestrike --headless --autoplay campaign`), one "
           "run per seed, each from a fresh saved game: from the start screen to the next open stage of the "
           "furthest planet, the battle, the end panel, and the shop between battles, where it unlocks a better "
           "hero when the coins cover it and otherwise buys the upgrades its defeats point to. Written by "
           "`scripts/balance`; game time counts the menus and the shop too.", "",
           f"**{finished} of {len(after)} seeds finish the campaign**; no stage took more than "
           f"{most_tries(after)} tries.", "",
           f"![Stages won against battles played]({os.path.basename(png)})", "",
           "## Every seed", ""]
    out += headline(after)
    out += ["", "## The curve", "", "Defeats per planet and the most tries any stage of it took, over the seeds.", ""]
    out += curve(before, after)
    if before:
        out += ["", "## Before and after the tuning", "",
                "The same seeds with the scene data before the tuning (dashed in the plot) and after it.", ""]
        out += compare(before, after)
        out += ["", f"Before: {sum(1 for r in before.values() if r['summary'].get('finished'))} of {len(before)} "
                    f"seeds finished, at most {most_tries(before)} tries for a stage.", ""]
        notes = os.path.join(os.path.dirname(before_dir.rstrip("/")) or ".", "tuning.md")
        if os.path.exists(notes):
            with open(notes) as f:
                out += ["", f.read().strip(), ""]
    out += ["", "## Planet by planet", ""]
    out += planet_tables(after)
    with open(report, "w") as f:
        f.write("\n".join(out).rstrip() + "\n")


if __name__ == "__main__":
    main()
