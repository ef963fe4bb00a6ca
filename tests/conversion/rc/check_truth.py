#!/usr/bin/env python3
"""Compares the front end's records with what Wine's resource compiler and dialog manager made
of every corpus script (the fidelity tool's truth files): per dialog the same controls in the
same order, with the same class, style and dialog-unit rectangle.

usage: check_truth.py DUMP_COMMAND TRUTH_DIR CORPUS_DIR [--cache DIR] [--details]
  DUMP_COMMAND  e.g. "build/src/cli/morvane-convert --dump-records"; it gets the script path
  TRUTH_DIR     one <script file name>.json per script
  --cache DIR   the fidelity tool's truth cache (default /tmp/fidelity-cache/truth): its
                work/dump.jsonl has each template item's style as wrc stored it

The style that counts is the template's, as the resource compiler stored it (from the cache).
The window's style (truth.json) is reported beside it: the dialog manager and the controls'
own window procedures change some bits (WS_BORDER becomes WS_EX_CLIENTEDGE in 3D dialogs,
combo and list boxes drop WS_VSCROLL...), so it differs by design.
Exit status 0; the figures are the report."""
import collections, json, os, re, shlex, subprocess, sys

DIALOG = re.compile(r'^(?P<file>.+?):(?P<line>\d+): (?P<kw>DIALOGEX|DIALOG) (?P<name>"(?:[^"\\]|\\.)*"|\S+) ')
CONTROL = re.compile(r'^(?P<file>.+?):(?P<line>\d+):   (?P<kw>\w+) "(?P<cls>(?:[^"\\]|\\.)*)".* rect '
                     r'(?P<x>-?\d+),(?P<y>-?\d+),(?P<w>-?\d+),(?P<h>-?\d+) style 0x(?P<style>[0-9A-F]{8})')
CLASSES = {'#128': 'Button', '#129': 'Edit', '#130': 'Static', '#131': 'ListBox', '#132': 'ScrollBar',
           '#133': 'ComboBox'}


def dialog_key(name):
    """The name as written, in upper case: "NAME", SYMBOL=number or number."""
    if name.startswith('"'):
        return name[1:-1].upper()
    return name.split('=')[0].upper()


def read_dialogs(command, script):
    out = subprocess.run(shlex.split(command) + [script], capture_output=True, text=True, errors='replace').stdout
    dialogs, current = {}, None
    for text in out.splitlines():
        m = DIALOG.match(text)
        if m:
            current = []
            if os.path.basename(m['file']) == os.path.basename(script):
                dialogs.setdefault(dialog_key(m['name']), []).append(current)
            continue
        m = CONTROL.match(text)
        if m and current is not None:
            current.append({'line': int(m['line']), 'keyword': m['kw'], 'class': m['cls'],
                            'rect': (int(m['x']), int(m['y']), int(m['w']), int(m['h'])),
                            'style': int(m['style'], 16)})
    return dialogs


def read_templates(cache):
    """script file name -> resource name -> the template items as wrc compiled them."""
    templates = {}
    if not cache or not os.path.isdir(cache):
        return templates
    for entry in os.listdir(cache):
        truth_path = os.path.join(cache, entry, 'truth.json')
        dump_path = os.path.join(cache, entry, 'work', 'dump.jsonl')
        if not (os.path.exists(truth_path) and os.path.exists(dump_path)):
            continue
        script = os.path.basename(json.load(open(truth_path))['script'])
        records = {}
        for text in open(dump_path, errors='replace'):
            try:
                rec = json.loads(text)
            except ValueError:
                continue
            if 'res' in rec:
                records[rec['res']] = rec.get('items', [])
        templates[script] = records
    return templates


def main():
    if len(sys.argv) < 4:
        print(__doc__)
        return 2
    command, truth_dir, corpus = sys.argv[1:4]
    details = '--details' in sys.argv
    cache = sys.argv[sys.argv.index('--cache') + 1] if '--cache' in sys.argv else '/tmp/fidelity-cache/truth'
    templates = read_templates(cache)
    totals = collections.Counter()
    style_diffs = collections.Counter()
    faults = []
    for name in sorted(os.listdir(truth_dir)):
        if not name.endswith('.json'):
            continue
        truth = json.load(open(os.path.join(truth_dir, name)))
        script = os.path.join(corpus, name[:-len('.json')])
        ours = read_dialogs(command, script)
        compiled = templates.get(os.path.basename(truth['script']), templates.get(name[:-len('.json')], {}))
        row = collections.Counter()
        for d in truth['dialogs']:
            if 'controls' not in d:
                continue
            row['dialogs'] += 1
            # One name may stand for several dialogs (one per language): they pair in order.
            candidates = ours.get(d['name'].upper(), [])
            if not candidates:
                row['dialogs missing'] += 1
                row['controls'] += len(d['controls'])
                faults.append(f"{name}:{d['line']}: dialog {d['name']} not in the records")
                continue
            mine = candidates.pop(0)
            items = compiled.get(d.get('resource'), [])
            for i, c in enumerate(d['controls']):
                row['controls'] += 1
                if i >= len(mine):
                    row['missing'] += 1
                    continue
                m = mine[i]
                cls = CLASSES.get(c.get('template_class', c['class']), c.get('template_class', c['class']))
                same_class = m['class'].lower() == cls.lower()
                t = c.get('template_dlu')
                same_rect = t is not None and m['rect'] == (t['x'], t['y'], t['w'], t['h'])
                window_style = int(c['style'], 16)
                row['window style'] += m['style'] == window_style
                if i < len(items):
                    row['with template'] += 1
                    truth_style = items[i]['style'] & 0xFFFFFFFF
                else:
                    truth_style = window_style
                same_style = m['style'] == truth_style
                row['class'] += same_class
                row['rect'] += same_rect
                row['style'] += same_style
                row['all'] += same_class and same_rect and same_style
                if not same_style:
                    style_diffs[(c['class'], f"ours^truth=0x{m['style'] ^ truth_style:08x}")] += 1
                if details and not (same_class and same_rect and same_style):
                    print(f"  {name}:{m['line']}: {m['keyword']} class {m['class']}/{cls} rect {m['rect']}/{t} "
                          f"style 0x{m['style']:08x}/0x{truth_style:08x}")
            if len(mine) != len(d['controls']):
                faults.append(f"{name}:{d['line']}: {len(mine)} controls read, {len(d['controls'])} in the truth")
        totals.update(row)
        print(f"{name[:60]:60} {row['dialogs']:4} dialogs {row['controls']:5} controls  all {row['all']:5}  "
              f"class {row['class']:5} rect {row['rect']:5} style {row['style']:5} window style {row['window style']:5}")
    n = max(totals['controls'], 1)
    print(f"\n{totals['dialogs']} dialogs, {totals['controls']} controls: same class {100 * totals['class'] / n:.2f}%, "
          f"rectangle {100 * totals['rect'] / n:.2f}%, style {100 * totals['style'] / n:.2f}%, "
          f"all three {100 * totals['all'] / n:.2f}% ({totals['all']} of {totals['controls']})")
    print(f"styles compared with the compiled template: {totals['with template']} of {totals['controls']} "
          f"(the rest with the window's style); same as the window's style: {100 * totals['window style'] / n:.2f}%")
    if style_diffs:
        print('\nstyle differences (window class, bits that differ):')
        for (cls, diff), count in style_diffs.most_common(25):
            print(f"  {count:5}  {cls:24} {diff}")
    if faults:
        print('\ndialogs that differ in shape:')
        for f in faults:
            print('  ' + f)
    return 0


if __name__ == '__main__':
    sys.exit(main())
