#!/usr/bin/python3
"""What a screen reader finds of DayGlass through AT-SPI, for the end-to-end test.

reader.py tree              the accessible tree of every window but its menu and scroll bars:
                            role, name, description, a field's text, checked and focused
reader.py page              the page text of the main window
reader.py marked            the reader's caret and selection on the page, and its description
reader.py press NAME        presses the button or radio button of that name through its action
reader.py listen SECONDS    "listening" once it listens, then for that long the changes of text,
                            name and caret that texts announce
"""
import sys

import pyatspi

PROGRAM = "dayglass"


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == PROGRAM:
            return app
    sys.exit(f"reader: no application {PROGRAM} on the accessibility bus")


def walk(node, depth=0):
    yield node, depth
    if node.getRoleName() in ("menu bar", "scroll bar"):
        return
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child, depth + 1)


def page():
    for node, _ in walk(application()):
        if node.getRoleName() == "text" and node.getState().contains(pyatspi.STATE_MULTI_LINE):
            return node
    sys.exit("reader: no multi-line text in the program")


def show_tree():
    for node, depth in walk(application()):
        if node.getRoleName() in ("menu bar", "scroll bar"):
            continue
        line = "  " * depth + node.getRoleName()
        if node.name:
            line += f' "{node.name}"'
        if node.description:
            line += f' ({node.description})'
        if node.getRoleName() == "text" and not node.getState().contains(pyatspi.STATE_MULTI_LINE):
            line += f' = "{node.queryText().getText(0, -1)}"'
        states = node.getState()
        for state, said in ((pyatspi.STATE_CHECKED, "checked"), (pyatspi.STATE_FOCUSED, "focused")):
            if states.contains(state):
                line += f" {said}"
        actions = node.queryAction() if "Action" in pyatspi.listInterfaces(node) else None
        if actions is not None and actions.nActions > 0:
            line += " [" + ", ".join(actions.getName(i) for i in range(actions.nActions)) + "]"
        print(line)


def show_marked():
    text = page().queryText()
    print(f"caret {text.caretOffset}")
    for index in range(text.getNSelections()):
        start, end = text.getSelection(index)
        print(f"selection {start} {end} {text.getText(start, end)}")
    print(f"description {page().description}")


def press(name):
    for node, _ in walk(application()):
        if node.getRoleName() in ("push button", "radio button") and node.name == name:
            actions = node.queryAction()
            for index in range(actions.nActions):
                if actions.getName(index) == "Press":
                    actions.doAction(index)
                    return
            sys.exit(f"reader: {name} has no Press action")
    sys.exit(f"reader: no button {name}")


def listen(seconds):
    from gi.repository import GLib

    heard = []

    def on_event(event):
        if event.source is not None and event.source.getRoleName() == "text":
            heard.append(f"{event.type} {event.detail1} {event.detail2}")

    pyatspi.Registry.registerEventListener(
        on_event,
        "object:text-changed",
        "object:property-change:accessible-name",
        "object:text-caret-moved",
    )
    print("listening", flush=True)
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    pyatspi.Registry.start()
    print("\n".join(heard))


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else "tree"
    if command == "tree":
        show_tree()
    elif command == "page":
        sys.stdout.write(page().queryText().getText(0, -1))
    elif command == "marked":
        show_marked()
    elif command == "press" and len(sys.argv) == 3:
        press(sys.argv[2])
    elif command == "listen" and len(sys.argv) == 3:
        listen(float(sys.argv[2]))
    else:
        sys.exit(__doc__)


main()
