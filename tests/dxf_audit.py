# Reads each DXF file named on the command line as a strict reader does
# (ezdxf, the Debian package python3-ezdxf) and audits it. A file passes when
# it loads without a warning and the audit finds no error and fixes nothing.
# Prints one line for each finding, "<file>: <finding>", and exits with 1
# when there was any, with 2 when ezdxf is missing.
import logging
import sys

try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed (Debian package python3-ezdxf)")
    sys.exit(2)


class Collect(logging.Handler):
    def __init__(self):
        super().__init__(logging.WARNING)
        self.records = []

    def emit(self, record):
        self.records.append(record.getMessage())


def audit(path):
    found = []
    collect = Collect()
    logger = logging.getLogger("ezdxf")
    logger.addHandler(collect)
    try:
        document = ezdxf.readfile(path, errors="strict")
    except Exception as e:  # any refusal to read the file is a finding
        return found + ["not read: %s: %s" % (type(e).__name__, e)]
    finally:
        logger.removeHandler(collect)
    found += ["warning while reading: " + m for m in collect.records]
    auditor = document.audit()
    found += ["error %s: %s" % (e.code, e.message) for e in auditor.errors]
    found += ["fixed %s: %s" % (e.code, e.message) for e in auditor.fixes]
    return found


def main(paths):
    failed = False
    for path in paths:
        for finding in audit(path):
            print("%s: %s" % (path, finding))
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
