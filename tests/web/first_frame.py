#!/usr/bin/python3
"""Time from navigation to the first frame the window draws, for the
program's page and the one-label baseline's, side by side in one run of
headless Chromium: the pages are loaded in turn, each in a fresh profile (no
cache), ROUNDS times, and the medians are printed with their ratio.

    first_frame.py SITE [ROUNDS]      (SITE as scripts/build-wasm.sh builds it)

The first frame is the first WebGL draw call the page makes, which Qt's
compositor makes when it first shows a window; it is timed from the start of
navigation (performance.now() counts from there)."""
import statistics
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

from page_test import serve, wait_for

FIRST_DRAW = """
(() => {
  for (const gl of [WebGLRenderingContext, WebGL2RenderingContext]) {
    for (const name of ["drawArrays", "drawElements"]) {
      const draw = gl.prototype[name];
      gl.prototype[name] = function (...args) {
        if (window.velarionFirstDraw === undefined) window.velarionFirstDraw = performance.now();
        return draw.apply(this, args);
      };
    }
  }
})();
"""


def first_frame_ms(url):
    with tempfile.TemporaryDirectory(prefix="velarion-chromium-") as profile:
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for option in ("--headless=new", "--no-sandbox", f"--user-data-dir={profile}", "--lang=cs",
                       "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--window-size=1366,768"):
            options.add_argument(option)
        driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        try:
            driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": FIRST_DRAW})
            driver.get(url)
            return wait_for(f"the first frame of {url}",
                            lambda: driver.execute_script("return window.velarionFirstDraw;"), 120)
        finally:
            driver.quit()


def main():
    site = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    server = serve(site)
    base = f"http://127.0.0.1:{server.server_address[1]}/"
    times = {"program": [], "baseline": []}
    for _ in range(rounds):
        for name, url in (("program", base), ("baseline", base + "baseline/")):
            times[name].append(first_frame_ms(url))
            time.sleep(0.5)
    server.shutdown()
    for name, values in times.items():
        print(f"{name:9} first frame: median {statistics.median(values):7.0f} ms  "
              f"({', '.join(f'{v:.0f}' for v in values)})")
    print(f"ratio: {statistics.median(times['program']) / statistics.median(times['baseline']):.2f}")


if __name__ == "__main__":
    main()
