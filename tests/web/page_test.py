#!/usr/bin/python3
"""The program's page in headless Chromium, driven by Selenium as a person
drives it: the keys of page_walk.json go into the page, and after each step
the window is read through the questions that the page's test build answers
(web/page_test), never from pixels. The same walk runs on the Linux window in
page_walk_test, so the page must show what the desktop program shows.

    page_test.py SITE --lang cs|en-US [--scale 1|1.25|1.5|2] [--pictures DIR]
                 [--offline] [--end]

  --offline  after the walk, Chromium must find the page installable as an
             app; the server is then stopped and the page loaded again: the
             program must start from what the page's service worker kept.
  --end      the walk ends with Ctrl+K ("Konec"): the page must say that the
             program has ended and start it again from its button.

Prints each step and what was read; exits 1 at the first step that does not
show what it must, saying what was seen.
"""
import argparse
import functools
import http.server
import json
import os
import re
import shutil
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

WALK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "page_walk.json")
SEPARATORS = {"cs": ",", "en-US": "."}
# The program's name as its boxes show it, made from its file's name: that
# of the Linux program, "velarion".
PROGRAM = "velarion"
START_SECONDS = 120
# The browser's viewport of a common laptop, in CSS pixels.
VIEWPORT = (1366, 768)
STEP_SECONDS = 20


class Failed(Exception):
    pass


def localised(text, separator):
    text = re.sub(r"(?<=\d),(?=\d)", separator, text)
    return text.replace("{program}", PROGRAM)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json"}

    def log_message(self, *args):
        pass


def serve(site):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(QuietHandler, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def wait_for(what, condition, seconds=STEP_SECONDS):
    """condition() until it gives something true; its last value otherwise."""
    deadline = time.monotonic() + seconds
    value = None
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise Failed(f"{what}: not within {seconds} s (last seen: {value!r})")


class Page:
    def __init__(self, driver):
        self.driver = driver

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def ask(self, question, *args):
        """One of the test build's questions to the running program."""
        return self.js(f"return window.velarionLoader.module().{question}(...arguments);", *args)

    def open_box(self):
        """The open message box's caption and text, which the program puts in
        the page (while a box is open the program waits in the box's loop,
        and a question to it would wait too)."""
        return self.js("return window.velarionOpenBox;")

    def status(self):
        return self.js("return window.velarionLoader ? window.velarionLoader.status : null;")

    def wait_started(self):
        wait_for("the program starts and shows its window",
                 lambda: self.status() == "Running" and "TForm1" in self.ask("visibleWindows").split(),
                 START_SECONDS)
        # The keys go to the canvas, which the page focuses when the program starts.
        wait_for("the canvas has the keyboard",
                 lambda: self.js("return document.activeElement && document.activeElement.id;") == "screen")

    def press(self, key, separator):
        actions = ActionChains(self.driver)
        if isinstance(key, dict):
            actions.send_keys(localised(key["type"], separator))
        elif key == "Backtab":
            actions.key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT)
        elif key == "Ctrl+O" or key == "Ctrl+K":
            actions.key_down(Keys.CONTROL).send_keys(key[-1].lower()).key_up(Keys.CONTROL)
        else:
            named = {"Tab": Keys.TAB, "Return": Keys.RETURN, "Space": Keys.SPACE, "Down": Keys.ARROW_DOWN,
                     "Right": Keys.ARROW_RIGHT}
            if key not in named:
                raise Failed(f"a key the walk does not know: {key}")
            actions.send_keys(named[key])
        actions.perform()

    def settled(self):
        """Waits until the program has handled every key sent: a round trip
        through the browser's event loop and Qt's, twice."""
        self.js("return new Promise(done => requestAnimationFrame(() => setTimeout(() =>"
                " requestAnimationFrame(() => setTimeout(done, 50)), 0)));")

    def picture(self, pictures, name, scale):
        if pictures:
            path = os.path.join(pictures, f"wasm-{name}-{scale}x.png")
            self.driver.save_screenshot(path)
            print(f"  picture: {path}")


def play_walk(page, lang, scale, pictures):
    separator = SEPARATORS[lang]
    with open(WALK, encoding="utf-8") as file:
        steps = json.load(file)["steps"]
    wait_for("the tabs have the keyboard at start", lambda: page.ask("focus") == "tabs")
    page.picture(pictures, "route", scale)
    for number, step in enumerate(steps, 1):
        print(f"step {number}: {step.get('what', '')}")
        for key in step["keys"]:
            page.press(key, separator)
            page.settled()
        box = step.get("box")
        if box:
            want = localised(box["caption"], separator) + "\n" + localised(box["text"], separator)
            wait_for(f"step {number}: the box {want!r}", lambda: page.open_box() == want)
            print(f"  box: {want!r}")
            if "picture" in step:
                page.picture(pictures, step["picture"], scale)
            page.press("Return", separator)
            wait_for(f"step {number}: the box closed by Enter", lambda: page.open_box() == "")
        else:
            seen = page.open_box()
            if seen:
                raise Failed(f"step {number}: a box that the walk does not expect: {seen!r}")
        if "focus" in step:
            wait_for(f"step {number}: the keyboard on {step['focus']}", lambda: page.ask("focus") == step["focus"])
        for control, text in step.get("texts", {}).items():
            want = localised(text, separator)
            wait_for(f"step {number}: {control} shows {want!r}", lambda: page.ask("controlText", control) == want)
            print(f"  {control}: {want!r}")
        if "windows" in step:
            wait_for(f"step {number}: the windows {step['windows']}",
                     lambda: " ".join(sorted(page.ask("visibleWindows").split())) == step["windows"])
        if "picture" in step and not box:
            page.settled()
            page.picture(pictures, step["picture"], scale)


def check_offline(page, server, profile):
    """The page's files kept by the service worker; the server then stopped,
    and the page loaded again."""
    kept = wait_for("the service worker's cache holds the program, or the worker says why not",
                    lambda: page.js("if (window.velarionOfflineProblem) return window.velarionOfflineProblem;"
                                    " return caches.keys().then(names => Promise.all(names.map(n => caches.open(n)"
                                    ".then(c => c.keys())))).then(lists => lists.flat().some(r => r.url.endsWith('.wasm'))"
                                    " && 'kept');"),
                    START_SECONDS)
    if kept != "kept":
        # Chromium keeps nothing where its disk is nearly full: say how full.
        free = shutil.disk_usage(profile).free
        raise Failed(f"the service worker kept no files: {kept} (free on the browser profile's disk: "
                     f"{free / 2**20:.0f} MiB)")
    check_installable(page)
    server.shutdown()
    server.server_close()
    page.driver.refresh()
    page.wait_started()
    print("offline: the page started again with the server stopped")


def check_viewport(page, scale):
    """The window fills the viewport, drawn at the screen's own resolution:
    the canvas holds a device pixel for each of the screen's, so nothing is
    stretched and blurred."""
    seen = page.js("const c = document.getElementById('screen');"
                   " return [innerWidth, innerHeight, devicePixelRatio, c.clientWidth, c.clientHeight, c.width, c.height];")
    width, height, ratio, css_width, css_height, canvas_width, canvas_height = seen
    if (width, height) != VIEWPORT or ratio != float(scale):
        raise Failed(f"the viewport is {width}x{height} at ratio {ratio}, not {VIEWPORT[0]}x{VIEWPORT[1]} at {scale}")
    if (css_width, css_height) != VIEWPORT:
        raise Failed(f"the window's canvas is {css_width}x{css_height}, not the viewport's {width}x{height}")
    wanted = (round(css_width * ratio), round(css_height * ratio))
    if (canvas_width, canvas_height) != wanted:
        raise Failed(f"the canvas holds {canvas_width}x{canvas_height} pixels, not the screen's {wanted[0]}x{wanted[1]}")
    print(f"viewport: {width}x{height} at ratio {ratio}, the canvas {canvas_width}x{canvas_height} pixels")


def check_faces(page, scale):
    """The window's designed faces, which the page carries: the bitmap
    "MS Sans Serif" where it is drawn at its one size (ratio 1), the narrow
    sans elsewhere; bold results in the narrow sans; the diagram's serif."""
    wanted = {"edtVlakno1a": "MS Sans Serif" if scale == "1" else "Liberation Sans",
              "lblVysledek1": "Liberation Sans", "diagram": "Liberation Serif"}
    seen = {control: page.ask("faceOf", control) for control in wanted}
    if seen != wanted:
        raise Failed(f"the faces are {seen}, not {wanted}")
    print(f"faces: {seen}")


def check_licences(page):
    """The page links its licences: the program's own and those of what it
    carries, the designed faces among them."""
    link = page.js("const a = document.querySelector('#licences a'); return a ? a.href : '';")
    if not link:
        raise Failed("the page has no link to its licences")
    text = page.js("return fetch(arguments[0]).then(r => r.ok ? r.text() : 'HTTP ' + r.status);", link)
    missing = [name for name in ("MIT License", "Qt", "MPFR", "MS Sans Serif", "Liberation", "SIL OPEN FONT LICENSE",
                                 "GNU LESSER GENERAL PUBLIC LICENSE") if name not in text]
    if missing:
        raise Failed(f"the licences ({link}) do not name {missing}")
    source = page.js("return fetch('velarion-source.tar.gz').then(r => r.ok ? r.blob().then(b => b.size) : 0);")
    if not source:
        raise Failed("the source archive that the licences offer is not beside the page")
    print(f"licences: {link}, {len(text)} characters; the source beside the page, {source} bytes")


def check_installable(page):
    """Chromium's own verdict on offering the page as an app."""
    errors = page.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"]
    if errors:
        raise Failed(f"Chromium would not install the page as an app: {errors}")
    print("installable: Chromium finds nothing against installing the page as an app")


def check_end(page):
    page.press("Ctrl+K", ",")
    wait_for("the page says that the program has ended",
             lambda: page.js("return document.getElementById('state').textContent;") == "Program Velarion byl ukončen.")
    wait_for("the page offers to start it again",
             lambda: page.js("const b = document.getElementById('start-again');"
                             " return b.offsetParent !== null && document.activeElement === b;"))
    print("end: 'Program Velarion byl ukončen.', with the button 'Spustit znovu' focused")
    page.driver.find_element("id", "start-again").click()
    page.wait_started()
    print("end: started again from the button")


def check_screen_reader_text(page):
    """What the page gives a screen reader while the program runs: the
    accessibility tree that Chromium builds from the page."""
    tree = page.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    names = [node.get("name", {}).get("value", "") for node in tree if not node.get("ignored")]
    canvas = [node for node in tree if node.get("role", {}).get("value") == "canvas"]
    note = page.js("return document.getElementById('screen-reader-note').textContent.replace(/\\s+/g, ' ').trim();")
    if not any(note in name or name in note and len(name) > 40 for name in names):
        raise Failed(f"the note for screen readers is not in the accessibility tree: {names}")
    described = [(node.get("name", {}).get("value", ""), len(node.get("childIds", []))) for node in canvas]
    print(f"screen reader: the note is read ({len(note)} characters); the canvas gives: {described}")


def run(args):
    options = webdriver.ChromeOptions()
    options.binary_location = args.chromium
    profile = tempfile.mkdtemp(prefix="velarion-chromium-")
    for option in ("--headless=new", "--no-sandbox", f"--user-data-dir={profile}", f"--lang={args.lang}",
                   "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--hide-scrollbars",
                   f"--force-device-scale-factor={args.scale}"):
        options.add_argument(option)
    options.add_experimental_option("prefs", {"intl.accept_languages": args.lang})
    server = serve(args.site)
    driver = webdriver.Chrome(service=Service(args.chromedriver), options=options)
    try:
        # Headless Chromium's window size is not its viewport's: the viewport is set.
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": VIEWPORT[0], "height": VIEWPORT[1], "deviceScaleFactor": 0, "mobile": False})
        page = Page(driver)
        driver.get(f"http://127.0.0.1:{server.server_address[1]}/")
        page.wait_started()
        languages = page.js("return navigator.languages.join(' ');")
        print(f"started: {args.lang}, scale {args.scale}, the browser's languages: {languages}")
        check_viewport(page, args.scale)
        check_faces(page, args.scale)
        check_screen_reader_text(page)
        check_licences(page)
        play_walk(page, args.lang, args.scale, args.pictures)
        if args.offline:
            check_offline(page, server, profile)
        if args.end:
            check_end(page)
            if args.pictures:
                page.picture(args.pictures, "restarted", args.scale)
        return 0
    finally:
        driver.quit()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("--lang", choices=sorted(SEPARATORS), required=True)
    parser.add_argument("--scale", choices=["1", "1.25", "1.5", "2"], default="1")
    parser.add_argument("--pictures")
    parser.add_argument("--offline", action="store_true")
    parser.add_argument("--end", action="store_true")
    parser.add_argument("--chromium", default="/usr/bin/chromium")
    parser.add_argument("--chromedriver", default="/usr/bin/chromedriver")
    args = parser.parse_args()
    try:
        return run(args)
    except Failed as failure:
        print(f"FAILED: {failure}")
        return 1


if __name__ == "__main__":
    sys.exit(main())
