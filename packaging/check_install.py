#!/usr/bin/env python3
"""Installs a build into a temporary DESTDIR and checks what a Linux desktop reads from it: the
desktop entry, the file type, the AppStream data, the icons at their sizes, the manual pages and
the package documents; and that the installed program answers --help and --version without a
display. Usage: check_install.py BUILD_DIR"""

import gzip
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

APP_ID = "org.rackora.Rackora"
MIME_TYPE = "application/x-rackora-site"
MIME_NS = "{http://www.freedesktop.org/standards/shared-mime-info}"
failures = []


def check(ok, text):
    if not ok:
        failures.append(text)
    return ok


def run(args, env=None):
    return subprocess.run(args, capture_output=True, text=True, env=env)


def desktop_entry(path):
    entry = {}
    for line in open(path, encoding="utf-8"):
        if "=" in line and not line.startswith("#"):
            key, value = line.rstrip("\n").split("=", 1)
            entry[key] = value
    return entry


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def check_desktop_entry(share):
    path = os.path.join(share, "applications", APP_ID + ".desktop")
    if not check(os.path.isfile(path), "no desktop entry"):
        return
    if shutil.which("desktop-file-validate"):
        result = run(["desktop-file-validate", path])
        check(result.returncode == 0 and not result.stdout.strip(), "desktop-file-validate: " + result.stdout)
    entry = desktop_entry(path)
    check(entry.get("Exec", "").split()[:2] == ["rackora", "%f"], "Exec does not pass one file: " + entry.get("Exec", ""))
    check(MIME_TYPE in entry.get("MimeType", "").split(";"), "desktop entry lacks the file type")
    check(entry.get("Icon") == APP_ID, "desktop entry names another icon")
    for key in ("Name[de]", "Comment[de]", "Keywords"):
        check(entry.get(key), "desktop entry lacks " + key)


def check_mime(share):
    path = os.path.join(share, "mime", "packages", APP_ID + ".xml")
    if not check(os.path.isfile(path), "no file type definition"):
        return
    types = ET.parse(path).getroot().findall(MIME_NS + "mime-type")
    ours = [t for t in types if t.get("type") == MIME_TYPE]
    if not check(len(ours) == 1, "file type definition lacks " + MIME_TYPE):
        return
    check([g.get("pattern") for g in ours[0].findall(MIME_NS + "glob")] == ["*.kbsite"], "glob is not *.kbsite")
    check([s.get("type") for s in ours[0].findall(MIME_NS + "sub-class-of")] == ["application/zip"],
          "not a sub-class of application/zip")
    # The database tool reads the file as desktops will.
    if shutil.which("update-mime-database"):
        # Told where it is, the tool does not warn that desktops would not look there.
        result = run(["update-mime-database", os.path.join(share, "mime")], env=dict(os.environ, XDG_DATA_DIRS=share))
        check(result.returncode == 0 and not result.stderr.strip(), "update-mime-database: " + result.stderr)
        globs = open(os.path.join(share, "mime", "globs2"), encoding="utf-8").read()
        check(MIME_TYPE + ":*.kbsite" in globs, "the file type's glob is not in the database")


def check_metainfo(share):
    path = os.path.join(share, "metainfo", APP_ID + ".metainfo.xml")
    if not check(os.path.isfile(path), "no metainfo file"):
        return
    root = ET.parse(path).getroot()
    check(root.findtext("id") == APP_ID, "metainfo names another id")
    check(root.findtext("launchable") == APP_ID + ".desktop", "metainfo launches another desktop entry")
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    check({s.get(lang) for s in root.findall("summary")} == {None, "de"}, "summary not in English and German")
    # Addresses only where the project has them: none is made up.
    text = open(path, encoding="utf-8").read()
    check(".example" not in text and root.find("url") is None, "metainfo names a web address the project does not have")
    check(root.find("releases/release") is not None, "metainfo has no release")
    check(root.find("requires/display_length") is not None, "metainfo names no display length")
    check({l.text for l in root.findall("languages/lang")} == {"de", "en"}, "metainfo does not name German and English")
    if shutil.which("appstreamcli"):
        result = run(["appstreamcli", "validate", "--pedantic", "--no-net", path])
        # The one pedantic hint left is the upper case of the reverse-DNS id, which the desktop
        # entry's and the file type's names share.
        hints = [l for l in result.stdout.splitlines() if l.startswith(("E:", "W:", "I:", "P:"))]
        check(result.returncode == 0 and all("cid-contains-uppercase-letter" in l for l in hints),
              "appstreamcli validate --pedantic: " + result.stdout + result.stderr)


def check_icons(share):
    hicolor = os.path.join(share, "icons", "hicolor")
    for size in (16, 22, 24, 32, 48, 64, 128, 256):
        path = os.path.join(hicolor, f"{size}x{size}", "apps", APP_ID + ".png")
        check(os.path.isfile(path) and png_size(path) == (size, size), f"no {size} px icon")
    svg = os.path.join(hicolor, "scalable", "apps", APP_ID + ".svg")
    if check(os.path.isfile(svg), "no scalable icon"):
        check(ET.parse(svg).getroot().tag == "{http://www.w3.org/2000/svg}svg", "scalable icon is no SVG")


def check_manual_pages(share):
    for folder, program in [(f, p) for f in ("man1", "de/man1") for p in ("rackora", "rackora-export")]:
        path = os.path.join(share, "man", folder, program + ".1.gz")
        if not check(os.path.isfile(path), f"no manual page for {program} in {folder}"):
            continue
        text = gzip.open(path, "rt", encoding="utf-8").read()
        check(text.startswith(".TH " + program.upper().replace("-", "\\-") + " 1 "), program + ".1 has no title line")
        check("@" not in text.split("\n", 1)[0], program + ".1 has an unreplaced placeholder")
        heading = ".SH ÜBERSICHT" if folder.startswith("de") else ".SH SYNOPSIS"
        check(heading in text, f"{folder}/{program}.1 is not in its folder's language")
        if shutil.which("man"):
            env = dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8")
            result = run(["man", "--warnings", "-l", path], env=env)
            check(result.returncode == 0 and not result.stderr.strip(), "man " + program + ": " + result.stderr)


def check_documents(share):
    doc = os.path.join(share, "doc", "rackora")
    check(os.path.isfile(os.path.join(doc, "copyright")), "no copyright file")
    changelog = os.path.join(doc, "changelog.Debian.gz")
    check(os.path.isfile(changelog) and gzip.open(changelog).read().startswith(b"rackora ("), "no changelog")


def check_program_without_display(bindir):
    # The platform plugin would abort without a display: help and version must not need one.
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["QT_QPA_PLATFORM"] = "xcb"
    for option, start in (("--help", "Aufruf: rackora"), ("--version", "rackora ")):
        result = run([os.path.join(bindir, "rackora"), option], env=env)
        check(result.returncode == 0 and result.stdout.startswith(start),
              f"rackora {option} without a display: {result.returncode} {result.stdout}{result.stderr}")


def main():
    build = sys.argv[1]
    with tempfile.TemporaryDirectory() as dest:
        env = dict(os.environ, DESTDIR=dest)
        result = run(["cmake", "--install", build, "--prefix", "/usr"], env=env)
        if result.returncode != 0:
            print(result.stdout + result.stderr)
            return 1
        share = os.path.join(dest, "usr", "share")
        check_desktop_entry(share)
        check_mime(share)
        check_metainfo(share)
        check_icons(share)
        check_manual_pages(share)
        check_documents(share)
        check_program_without_display(os.path.join(dest, "usr", "bin"))
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
