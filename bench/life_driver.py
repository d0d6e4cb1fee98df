#!/usr/bin/env python3
"""Plays one whole life through pomuru-sim and writes the commands it sent as a
script, so the same life can be replayed without anyone watching it.

Every in-game hour it looks at the state: it answers the topmost box (OK first,
then No), feeds the pet when it is getting hungry and cares for it by day, so
the pet lives its twenty days, evolves and goes home. When the life is over it
ends the program through the exit button and declines the save question.

With LIVES above 1 it goes on into the next life (a pet that went home into
memory mode is started over) and prints the simulator's resident memory at the
end of each life.

Usage: life_driver.py POMURU_SIM DATA_DIR OUT_SCRIPT [SEED] [LIVES]
"""
import json
import subprocess
import sys

TICKS_PER_HOUR = 225
LIFE_TICKS = 135_000
CARE_ROTATION = ["BtnTrainWnd", "BtnStudyWnd", "BtnCharmWnd", "BtnPraiseWnd"]
ANSWER_ORDER = ["BtnOKWnd", "BtnNoWnd", "BtnYesWnd"]
START_OVER_ORDER = ["BtnYesWnd", "BtnOKWnd"]


class Sim:
    def __init__(self, binary, data, seed):
        self.proc = subprocess.Popen(
            [binary, "--data", data, "--seed", str(seed)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
        self.sent = []

    def send(self, line):
        self.sent.append(line)
        self.proc.stdin.write(line + "\n")

    def dump(self):
        self.proc.stdin.write("dump\n")
        self.proc.stdin.flush()
        line = self.proc.stdout.readline()
        if not line:
            raise SystemExit("pomuru-sim ended early (status %s)" % self.proc.wait())
        return json.loads(line)

    def finish(self):
        self.proc.stdin.close()
        return self.proc.wait()


def answer_box(sim, dump, order=ANSWER_ORDER):
    buttons = dump["dialogs"][-1]["buttons"]
    for name in order:
        if name in buttons:
            sim.send("click " + name)
            return True
    return False


def care(sim, dump, hour_number):
    pet, buttons = dump["pet"], dump["buttons"]
    enabled = lambda name: buttons.get(name, {}).get("enabled", False)
    if 25 <= pet["hour"] or pet["hour"] < 2:
        return  # let it sleep: waking it costs affection
    if pet["fullness"] < 60 and enabled("BtnDrinkWnd"):
        sim.send("click BtnDrinkWnd")
    elif pet["stamina"] > 60:
        name = CARE_ROTATION[hour_number % len(CARE_ROTATION)]
        if enabled(name):
            sim.send("click " + name)


def play(sim):
    hour_number = 0
    last_day = 0
    while True:
        dump = sim.dump()
        if dump["exited"]:
            raise SystemExit("the program ended during the life")
        if dump["dialogs"]:
            if not answer_box(sim, dump):
                raise SystemExit("a box without a known button: %s" % dump["dialogs"][-1])
            continue
        pet = dump["pet"]
        # Gone home into memory mode, ran away, or a new life began.
        life_over = pet["finished"] == 1 or pet["form"] >= 24 or pet["day"] < last_day
        last_day = pet["day"]
        if life_over or hour_number * TICKS_PER_HOUR >= LIFE_TICKS + 10 * TICKS_PER_HOUR:
            return dump
        care(sim, dump, hour_number)
        sim.send("tick %d" % TICKS_PER_HOUR)
        hour_number += 1


def start_over(sim):
    sim.send("click BtnNewWnd")
    while True:
        dump = sim.dump()
        if not dump["dialogs"]:
            return
        answer_box(sim, dump, START_OVER_ORDER)


def resident_kb(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def close_program(sim):
    sim.send("click BtnExitWnd")
    for _ in range(5):
        dump = sim.dump()
        if dump["exited"]:
            return dump
        if dump["dialogs"]:
            answer_box(sim, dump)
        else:
            sim.send("tick 1")
    raise SystemExit("the program did not end after the exit button")


def main():
    binary, data, out = sys.argv[1:4]
    seed = int(sys.argv[4]) if len(sys.argv) > 4 else 1
    lives = int(sys.argv[5]) if len(sys.argv) > 5 else 1
    sim = Sim(binary, data, seed)
    ticks_before = 0
    for life in range(1, lives + 1):
        last = play(sim)
        ticks = sum(int(line.split()[1]) for line in sim.sent if line.startswith("tick "))
        pet = last["pet"]
        print("life %d: %d ticks; then day %d, form %d, finished %d, affection %d;"
              " collection %d; resident %d KB"
              % (life, ticks - ticks_before, pet["day"], pet["form"], pet["finished"],
                 pet["affection"], sum(1 for b in last["game"]["collection"] if b),
                 resident_kb(sim.proc.pid)), flush=True)
        ticks_before = ticks
        if life < lives and pet["finished"] == 1:
            start_over(sim)
    ended = close_program(sim)
    status = sim.finish()
    with open(out, "w") as script:
        script.write("\n".join(sim.sent + ["dump"]) + "\n")
    print("ended with exit code %s, process status %s" % (ended["exitCode"], status))
    if status != 0 or ended["exitCode"] != 0:
        sys.exit(1)


if __name__ == "__main__":
    main()
