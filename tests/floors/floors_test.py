#!/usr/bin/env python3
"""The floors check on a small tree against its rules (fixture/): every wrong
include and library is reported with its file and line, a commented include
is not, and the design file's section is rewritten only between its markers."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "tools", "floors", "floors.py")
FIXTURE = os.path.join(HERE, "fixture")


def run(*args):
    p = subprocess.run([sys.executable, SCRIPT, *args], capture_output=True, text=True)
    return p.returncode, p.stdout.splitlines()


class FloorsCheckTest(unittest.TestCase):
    def test_every_include_and_library_against_the_floors_fails_the_check(self):
        status, lines = run("check", "--root", FIXTURE)
        self.assertEqual(status, 1)
        self.assertEqual(sorted(lines[:-1]), sorted([
            'engine/Log.h:3: includes "render/Mesh.h": render/ is not below engine/',
            'ladder/Mano.cpp:3: includes "play/ControllerLivello.h": play/ is not below ladder/',
            'platform/desktop/App.cpp:1: includes "app/Commands.h": platform/ may include only engine, render',
            'presentation/Finestra.cpp:1: includes "platform/desktop/Window.h": only app may include platform/',
            "CMakeLists.txt: vc_ladder links vc_play: play/ is not below ladder/",
            "CMakeLists.txt: vc_play does not name vc_ladder, which play/ includes",
        ]))
        self.assertIn("6 include(s) against the floors", lines[-1])

    def test_a_tree_that_keeps_the_floors_passes(self):
        with tempfile.TemporaryDirectory() as tmp:
            root = os.path.join(tmp, "tree")
            shutil.copytree(FIXTURE, root)
            for bad in ("engine/Log.h", "presentation/Finestra.cpp", "platform/desktop/App.cpp"):
                os.remove(os.path.join(root, bad))
            with open(os.path.join(root, "ladder", "Mano.cpp"), "w") as f:
                f.write('#include "core/TipoMano.h"\n')
            with open(os.path.join(root, "CMakeLists.txt"), "w") as f:
                f.write("verticora_module(vc_core DIRS core DEPS vc_engine)\nverticora_module(vc_ladder DIRS ladder DEPS vc_core)\n"
                        "verticora_module(vc_play DIRS play DEPS vc_ladder vc_core)\n")
            status, lines = run("check", "--root", root)
            self.assertEqual(status, 0, lines)

    def test_the_design_file_section_is_regenerated_between_its_markers(self):
        with tempfile.TemporaryDirectory() as tmp:
            doc = os.path.join(tmp, "ARCHITECTURE.md")
            shutil.copy(os.path.join(FIXTURE, "ARCHITECTURE.md"), doc)
            self.assertEqual(run("check-doc", "--root", FIXTURE, doc)[0], 1)
            self.assertEqual(run("update", "--root", FIXTURE, doc)[0], 0)
            self.assertEqual(run("check-doc", "--root", FIXTURE, doc)[0], 0)
            with open(doc) as f:
                text = f.read()
            self.assertTrue(text.startswith("# A design file with an old floors section\n"))
            self.assertTrue(text.endswith("\nThe rest stays.\n"))
            self.assertIn("| ladder/ | core, play |", text)
            self.assertIn("| platform/ | engine, app |", text)
            self.assertNotIn("| ladder/ | core |", text)


if __name__ == "__main__":
    unittest.main()
