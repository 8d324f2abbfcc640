#!/usr/bin/python3
"""The monkey run: random but seeded use of the real program under Wine with real X input.

    monkey.py --exe XihuangShilan.exe --probe monkey_probe.exe --seed N (--actions N | --minutes M)

Clicks, double and right clicks anywhere in the window, typing (ASCII through X keys; Chinese,
emoji and rare CJK through the system's input queue, since Wine drops some of the X keys remapped
to such characters), editing keys and shortcuts, long pastes (the probe fills the clipboard), minimising
and restoring, moving, taking the focus away to the probe's window and back, the casting button
at random moments, and the refusal box. After every step the
program must be alive and answer within 5 s; after every completed casting the canvas must show
the figure of the hexagram named in the description's heading, the description must be that
hexagram's text, and the button must be enabled (with its after-casting caption when nothing
could have changed the question since). The run ends by closing the window at a random moment,
and the program must then end with status 0.

Every step draws the same number of random values whatever happens, so a seed replays the same
sequence of choices; a failure prints its seed and step and the command that replays it.
"""
import argparse
import os
import random
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
WINE_RUN = os.path.join(ROOT, "tools", "wine-run")

SHOWING = "下面是卦象描述："
DESKTOP = (1024, 768)
DRAWS_PER_STEP = 8

CHINESE = "明年的事业如何这个新项目会顺利吗我你他问卦吉凶天地风雷水火山泽"
OUTSIDE_GBK = [0x1F600, 0x1F42D, 0x1F004, 0x20000, 0x2A6D6, 0x2F800, 0x1D11E]
ASCII = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJ0123456789 ,.?!-"
KEYS = ["BackSpace", "Delete", "Return", "Tab", "shift+Tab", "ctrl+a", "ctrl+c", "ctrl+v", "ctrl+z",
        "space", "Left", "Right", "Home", "End"]
# Escape is left out: it closes the program, which only the run's end does.


class Failure(Exception):
    pass


class Probe:
    """The probe program inside the Wine desktop, asked one line at a time."""

    def __init__(self, exe, env):
        self.process = subprocess.Popen([WINE_RUN, exe], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, env=env, text=True, encoding="utf-8",
                                        errors="replace")
        if self.readline(120) != "ready":
            raise Failure("the probe did not start")

    def readline(self, timeout):
        # The probe answers within its own time-outs (5 s per question); a line that never
        # comes means the probe itself is stuck.
        import select
        ready, _, _ = select.select([self.process.stdout], [], [], timeout)
        if not ready:
            raise Failure("the probe gave no answer in %d s" % timeout)
        return self.process.stdout.readline().rstrip("\n")

    def ask(self, command, timeout=30):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        return self.readline(timeout)

    def fields(self, command):
        answer = self.ask(command)
        result = {}
        for field in answer.split("\t"):
            key, _, value = field.partition("=")
            result[key] = value
        return result

    def close(self):
        try:
            self.process.stdin.write("quit\n")
            self.process.stdin.flush()
            self.process.wait(10)
        except Exception:
            self.process.kill()


def rect(text):
    return [int(v) for v in text.split(",")]


class Monkey:
    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        self.env = dict(os.environ)
        cache = self.env.get("XS_CACHE") or os.path.join(
            self.env.get("XDG_CACHE_HOME", os.path.expanduser("~/.cache")), "xihuang-shilan")
        subprocess.run([WINE_RUN, "--prepare"], env=self.env, check=True)
        with open(os.path.join(cache, "display")) as f:
            self.env["DISPLAY"] = f.read().strip()
        self.step = 0
        self.history = []
        self.casting = False  # a casting has been seen running and has not been checked yet
        self.counts = {}
        self.checked = 0
        self.captions_checked = 0
        self.closing = False

    # ---- X input -------------------------------------------------------------------------
    def xdo(self, *arguments):
        subprocess.run(["xdotool", *[str(a) for a in arguments]], env=self.env, check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)

    def click(self, x, y, button=1, repeat=1):
        self.xdo("mousemove", "--sync", x, y)
        self.xdo("click", "--repeat", repeat, "--delay", 80, button)

    def note(self, action):
        self.history.append("step %d: %s" % (self.step, action))
        if self.args.verbose:
            print(self.history[-1], flush=True)
        self.history = self.history[-25:]
        kind = action.split(" ")[0]
        self.counts[kind] = self.counts.get(kind, 0) + 1

    # ---- checks --------------------------------------------------------------------------
    def fail(self, what):
        shot = os.path.join(self.args.out, "failure-seed%d-step%d.png" % (self.args.seed, self.step))
        subprocess.run(["import", "-window", "root", shot], env=self.env, check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        raise Failure("%s\nlast steps:\n  %s\nscreen: %s" % (what, "\n  ".join(self.history), shot))

    def state(self):
        if self.app.poll() is not None:
            self.fail("the program ended by itself with status %d" % self.app.returncode)
        s = self.probe.fields("state")
        if s.get("exists") != "1":
            self.fail("the main window is gone")
        if s.get("answered") != "1":
            self.fail("the program did not answer within 5 s")
        return s

    def check_casting(self, s, strict_caption):
        """A casting has just completed: the button, the description and the canvas. The caption
        is only known when nothing in the last step could have changed the question's text after
        the casting ended (the casting itself overwrites any change made while it drew). Both are
        read from the state taken right after the step: restoring a minimised window gives the
        question box the focus, which may take the prompt out and so change the caption."""
        if s.get("enabled") != "1":
            self.fail("the casting button is disabled after the casting")
        if strict_caption:
            if s.get("caption") != SHOWING:
                self.fail("after the casting the button reads %r, not %r" % (s.get("caption"), SHOWING))
            self.captions_checked += 1
        if s.get("iconic") == "1":
            self.restore(s)
            time.sleep(0.5)
        for attempt in range(4):
            c = self.probe.fields("check")
            if c.get("wrong") == "0":
                break
            time.sleep(0.4)  # the screen may not show the last slice yet
        heading = int(c.get("heading", "0"))
        if not 1 <= heading <= 64:
            self.fail("after a casting the description has no hexagram heading")
        if c.get("described") != "1":
            self.fail("the description is not the text of hexagram %d named in its heading" % heading)
        if c.get("wrong") != "0":
            self.fail("the canvas differs from hexagram %d's figure %s in %s pixels"
                      % (heading, c.get("pattern"), c.get("wrong")))
        self.checked += 1

    def after_step(self, may_edit_question):
        s = self.state()
        if s.get("enabled") == "0":
            self.casting = True
        elif self.casting:
            self.casting = False
            if self.args.verbose:
                print("  a casting completed", flush=True)
            self.check_casting(s, strict_caption=not may_edit_question)
        return s

    # ---- actions -------------------------------------------------------------------------
    def restore(self, s):
        """A double click on the minimised window's title at the desktop's bottom left; should it
        miss, the probe restores the window as a taskbar would."""
        self.note("restore")
        self.click(*self.centre(s, "window"), repeat=2)
        time.sleep(0.3)
        if self.probe.fields("state").get("iconic") == "1":
            self.probe.ask("restore")

    def random_point(self, s, r1, r2):
        left, top, right, bottom = rect(s["window"])
        x = left + int(r1 * (right - left))
        y = top + int(r2 * (bottom - top))
        if y < top + 22 and x > right - 60:  # keep off the caption's buttons: closing ends the run
            x -= 80
        return x, y

    def centre(self, s, name):
        left, top, right, bottom = rect(s[name])
        return (left + right) // 2, (top + bottom) // 2

    def do_step(self, s, r):
        """One action chosen by r[0]; r[1:] are its own draws. Returns whether it may edit the question."""
        choice = r[0]
        if "box" in s and r[7] < 0.6:
            # The refusal box is up: dismiss it in one of the ways a user would.
            way = int(r[1] * 4)
            if way == 0:
                self.note("dismiss the box with Return")
                self.xdo("key", "Return")
            elif way == 1:
                self.note("dismiss the box with space")
                self.xdo("key", "space")
            elif way == 2:
                self.note("dismiss the box with Escape")
                self.xdo("key", "Escape")
            else:
                self.note("dismiss the box by clicking OK")
                self.click(*self.centre(s, "ok"))
            return True  # the focus goes to the question box, which may drop the prompt
        if s.get("iconic") == "1" and r[7] < 0.5:
            self.restore(s)
            return True
        if self.casting and r[7] > 0.7:
            # Sit still until the casting ends, so the caption it leaves can be checked too.
            self.note("wait for the casting to end")
            for _ in range(150):
                if self.probe.fields("state").get("enabled") != "0":
                    break
                time.sleep(0.2)
            return False
        if choice < 0.08:
            self.note("type a question and cast")
            left, top, right, bottom = rect(s["question"])
            self.click(left + 20, top + 20)
            self.xdo("type", "--delay", 30, "q%d" % int(r[1] * 1000))
            self.click(*self.centre(s, "button"))
            return True
        if choice < 0.15:
            x, y = self.random_point(s, r[1], r[2])
            self.note("click %d,%d" % (x, y))
            self.click(x, y)
            return True
        if choice < 0.19:
            x, y = self.random_point(s, r[1], r[2])
            self.note("double-click %d,%d" % (x, y))
            self.click(x, y, repeat=2)
            return True
        if choice < 0.22:
            x, y = self.random_point(s, r[1], r[2])
            self.note("right-click %d,%d" % (x, y))
            self.click(x, y, button=3)  # a context menu it opens closes with the next click
            return True
        if choice < 0.30:
            self.note("click into the question box")
            left, top, right, bottom = rect(s["question"])
            self.click(left + 5 + int(r[1] * (right - left - 10)), top + 5 + int(r[2] * (bottom - top - 10)))
            return True
        if choice < 0.40:
            text = "".join(ASCII[int(v * len(ASCII))] for v in r[1:1 + 1 + int(r[6] * 6)])
            self.note("type %r" % text)
            self.xdo("type", "--delay", 30, text)
            return True
        if choice < 0.47:
            text = "".join(CHINESE[int(v * len(CHINESE))] for v in r[1:1 + 1 + int(r[6] * 5)])
            self.note("type Chinese %s" % text)
            self.probe.ask("unicode " + " ".join("%x" % ord(c) for c in text))
            return True
        if choice < 0.51:
            chars = [OUTSIDE_GBK[int(v * len(OUTSIDE_GBK))] for v in r[1:3]]
            self.note("type outside GBK %s" % " ".join("U+%X" % c for c in chars))
            self.probe.ask("unicode " + " ".join("%x" % c for c in chars))
            return True
        if choice < 0.62:
            key = KEYS[int(r[1] * len(KEYS))]
            self.note("key %s" % key)
            self.xdo("key", key)
            return True
        if choice < 0.65:
            length = 1000 + int(r[1] * 40000)
            self.note("paste %d characters" % length)
            self.probe.ask("clip %d %d" % (length, int(r[2] * 100000)))
            self.xdo("key", "ctrl+v")
            return True
        if choice < 0.68:
            if s.get("iconic") == "1":
                self.restore(s)
            else:
                left, top, right, bottom = rect(s["window"])
                self.note("minimise")
                self.click(right - 46, top + 12)
            return True  # losing the focus may put the prompt back
        if choice < 0.72:
            left, top, right, bottom = rect(s["window"])
            width, height = right - left, bottom - top
            # Anywhere the whole window stays on the desktop and the canvas stays clear of the
            # probe's window in the bottom right corner.
            new_left = int(r[1] * max(0, DESKTOP[0] - width - 140))
            new_top = int(r[2] * max(0, DESKTOP[1] - height))
            self.note("move to %d,%d" % (new_left, new_top))
            grab_x, grab_y = left + 60, top + 10
            self.xdo("mousemove", "--sync", grab_x, grab_y)
            self.xdo("mousedown", 1)
            self.xdo("mousemove", "--sync", grab_x + (new_left - left) // 2, grab_y + (new_top - top) // 2)
            self.xdo("mousemove", "--sync", new_left + 60, new_top + 10)
            self.xdo("mouseup", 1)
            return True  # activating the window gives the question box its focus back
        if choice < 0.76:
            self.note("focus away to another window and back")
            self.click(*self.centre(s, "probe"))
            time.sleep(r[1] * 1.5)
            left, top, right, bottom = rect(s["window"])
            self.click(left + 100, top + 10)
            return True
        if choice < 0.86:
            self.note("click the casting button")
            left, top, right, bottom = rect(s["button"])
            self.click(left + 5 + int(r[1] * (right - left - 10)), top + 5 + int(r[2] * (bottom - top - 10)))
            return True  # the question box losing the focus empty gets the prompt back
        if choice < 0.89:
            self.note("empty the question and cast: the refusal")
            left, top, right, bottom = rect(s["question"])
            self.click(left + 20, top + 20)
            self.xdo("key", "ctrl+a", "Delete")
            self.click(*self.centre(s, "button"))
            return True
        seconds = r[1] * (9 if r[2] < 0.3 else 2)
        self.note("wait %.1f s" % seconds)
        time.sleep(seconds)
        return False

    def close(self, r):
        """Ends the run at a random moment: maybe during a casting, maybe not."""
        self.closing = True
        s = self.state()
        if "box" in s:
            self.xdo("key", "Return")
            time.sleep(0.5)
            s = self.state()
        if s.get("iconic") == "1":
            self.restore(s)
            time.sleep(0.5)
            s = self.state()
        if r[1] < 0.5 and s.get("enabled") == "1":
            self.note("click into the question, type and cast before closing")
            left, top, right, bottom = rect(s["question"])
            self.click(left + 20, top + 20)
            self.xdo("type", "close")
            self.click(*self.centre(s, "button"))
        time.sleep(r[2] * 10)
        s = self.state()
        left, top, right, bottom = rect(s["window"])
        for _ in range(5):
            # An open context menu would take the closing key for itself: a click on the caption
            # closes it first, as a user would.
            if s.get("menu") != "1":
                break
            self.note("close the open menu")
            self.click(left + 100, top + 10)
            time.sleep(0.4)
            s = self.state()
        way = int(r[3] * 3)
        if way == 0:
            self.note("close with the caption's close button")
            self.click(right - 13, top + 12)
        else:
            self.click(left + 100, top + 10)  # the keyboard goes to the active window
            key = "alt+F4" if way == 1 else "Escape"
            self.note("close with %s" % key)
            self.xdo("key", key)
        try:
            status = self.app.wait(30)
        except subprocess.TimeoutExpired:
            self.fail("the program did not end within 30 s of closing")
        if status != 0:
            self.fail("the program ended with status %d" % status)

    def run(self):
        self.app = subprocess.Popen([WINE_RUN, self.args.exe], env=self.env, stdin=subprocess.DEVNULL,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.probe = Probe(self.args.probe, self.env)
        try:
            if self.probe.ask("find", 90) != "found":
                raise Failure("the program's window did not show")
            started = time.monotonic()
            deadline = started + self.args.minutes * 60 if self.args.minutes else None
            s = self.state()
            while True:
                self.step += 1
                if self.args.actions and self.step > self.args.actions:
                    break
                if deadline and time.monotonic() > deadline:
                    break
                draws = [self.rng.random() for _ in range(DRAWS_PER_STEP)]
                edits = self.do_step(s, draws)
                time.sleep(0.15)
                s = self.after_step(edits)
                if self.step % 50 == 0:
                    print("monkey: step %d, %d castings checked, %.0f s" % (
                        self.step, self.checked, time.monotonic() - started), flush=True)
            self.close([self.rng.random() for _ in range(DRAWS_PER_STEP)])
            elapsed = time.monotonic() - started
        finally:
            self.probe.close()
            if self.app.poll() is None:
                self.app.kill()
        print("monkey: seed %d, %d steps in %.0f s, %d castings checked (%d of them with the caption), "
              "closed with status 0" % (self.args.seed, self.step - 1, elapsed, self.checked,
                                        self.captions_checked))
        print("monkey: actions: " + ", ".join("%s %d" % kv for kv in sorted(self.counts.items())))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--exe", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--actions", type=int, default=0)
    parser.add_argument("--minutes", type=float, default=0)
    parser.add_argument("--out", default=".")
    parser.add_argument("--verbose", action="store_true", help="print every step")
    args = parser.parse_args()
    if not args.actions and not args.minutes:
        args.actions = 100
    os.makedirs(args.out, exist_ok=True)
    monkey = Monkey(args)
    try:
        monkey.run()
    except Exception as failure:  # a fault of the driver itself still names its seed and step
        print("MONKEY FAILURE at seed %d, step %d: %s" % (args.seed, monkey.step, failure), flush=True)
        print("replay: %s --exe %s --probe %s --seed %d --actions %d" % (
            os.path.abspath(__file__), args.exe, args.probe, args.seed,
            monkey.step - 1 if monkey.closing else monkey.step), flush=True)
        sys.exit(1)


if __name__ == "__main__":
    main()
