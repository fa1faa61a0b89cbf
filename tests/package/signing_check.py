#!/usr/bin/python3
"""The signed release that scripts/package.sh makes with a publisher's certificate, here one of a
throwaway authority made for this run.

A certificate that cannot be used stops it before anything reaches build/dist; one whose chain
does not reach a root given apart or the system's (the PKCS#12 file's own root and a certificate
that signs itself do not count) signs with a warning, and with the root given apart its chain is
checked; a signature or digest made wrong is refused even without a chain; a usable certificate
signs the three modules and the installer, a copy of the checkout signed elsewhere has the same
bytes, each signed module is the build's module and its signature, a byte changed breaks a signature,
and the installer installs the signed modules and a signed uninstaller, through which the
modules export and which uninstalls, silently in a Wine prefix.
"""
import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import types

import pefile

from installer_check import ENTRY, RECORD, TARGET32, TARGET64, UNINSTALLER, Case, two_hosts
from package_check import MODULES, ROOT, make_package
from host_check import Check
from throwaway_ca import ThrowawayCa

SIGNING = ("LUMIVAST_SIGN_PKCS12", "LUMIVAST_SIGN_PASSWORD_FILE", "LUMIVAST_SIGN_CA_FILE", "LUMIVAST_SIGN_URL",
           "LUMIVAST_SIGN_TIMESTAMP_URL")

# osslsigncode that changes one byte of what it signed, at LUMIVAST_TEST_FLIP (negative: from the end).
FLIPPING_OSSLSIGNCODE = """#!/usr/bin/python3
import os, subprocess, sys
done = subprocess.run([%r, *sys.argv[1:]])
if done.returncode == 0 and sys.argv[1] == "sign":
    out = sys.argv[sys.argv.index("-out") + 1]
    data = bytearray(open(out, "rb").read())
    data[int(os.environ["LUMIVAST_TEST_FLIP"])] ^= 0x01
    open(out, "wb").write(data)
sys.exit(done.returncode)
"""


def openssl_time(seconds_from_now):
    return time.strftime("%Y%m%d%H%M%SZ", time.gmtime(time.time() + seconds_from_now))


def signing_env(build_root, pkcs12, password_file, **more):
    """The paths relative to the folder that scripts/package.sh runs in, as a publisher may give them."""
    env = {k: v for k, v in os.environ.items() if k not in SIGNING}
    env.update(LUMIVAST_BUILD_ROOT=build_root, LUMIVAST_SIGN_PKCS12=os.path.relpath(pkcs12),
               LUMIVAST_SIGN_PASSWORD_FILE=os.path.relpath(password_file), **more)
    return env


def path_without(program, folder):
    """A PATH of one folder with every program of /usr/bin but one."""
    os.makedirs(folder)
    for name in os.listdir("/usr/bin"):
        if name != program:
            os.symlink(os.path.join("/usr/bin", name), os.path.join(folder, name))
    return folder


def package(env):
    return subprocess.run([os.path.join(ROOT, "scripts", "package.sh")], capture_output=True, text=True, env=env)


def sign(env, path):
    return subprocess.run([os.path.join(ROOT, "package", "sign.sh"), path], capture_output=True, text=True, env=env)


def check_refusals(check, ca, valid, build_root):
    """Each unusable certificate: a non-zero exit, the reason on stderr, nothing in build/dist."""
    dist = os.path.join(build_root, "dist")
    wrong = os.path.join(ca.folder, "wrong-password.txt")
    with open(wrong, "w") as f:
        f.write("not the password\n")
    cases = [
        ("a wrong password", valid, wrong, {}, "wrong password"),
        ("an expired certificate", ca.code_signing("expired", "20200101000000Z", "20210101000000Z"), ca.password_file,
         {}, "has expired"),
        ("a certificate not yet valid", ca.code_signing("future", openssl_time(86400), openssl_time(2 * 86400)),
         ca.password_file, {}, "is not yet valid"),
        ("a certificate file that is not there", os.path.join(ca.folder, "missing.p12"), ca.password_file, {},
         "cannot read the certificate"),
        ("a password file that is not there", valid, os.path.join(ca.folder, "missing.txt"), {},
         "cannot read the password file"),
        ("a CA file without a certificate", valid, ca.password_file, {"LUMIVAST_SIGN_CA_FILE": wrong},
         "cannot read a PEM certificate from LUMIVAST_SIGN_CA_FILE"),
        ("a missing osslsigncode", valid, ca.password_file,
         {"PATH": path_without("osslsigncode", os.path.join(ca.folder, "bin"))}, "osslsigncode is not installed"),
    ]
    for what, pkcs12, password_file, more, reason in cases:
        shutil.rmtree(dist, ignore_errors=True)
        done = package(signing_env(build_root, pkcs12, password_file, **more))
        check.expect("%s stops scripts/package.sh with a clear error" % what,
                     done.returncode != 0 and reason in done.stderr, done.stderr[-500:])
        check.expect("%s leaves build/dist empty" % what, not os.listdir(dist) if os.path.isdir(dist) else True,
                     repr(os.listdir(dist) if os.path.isdir(dist) else []))


def verify(root, path):
    return subprocess.run(["osslsigncode", "verify", "-CAfile", root, "-in", path],
                          capture_output=True, text=True)


def check_signature(check, root, path, what):
    done = verify(root, path)
    check.expect("%s verifies against its root, SHA-256, named for the product" % what,
                 done.returncode == 0 and re.search(r"Message digest algorithm\s*: SHA256", done.stdout)
                 and "Text description: Lumivast export plug-in" in done.stdout, done.stdout[-800:] + done.stderr)


def check_one_byte_changed(check, ca, path, what, work):
    """A byte in the middle of the signed content, changed after signing."""
    data = bytearray(open(path, "rb").read())
    data[len(data) // 3] ^= 0x01
    changed = os.path.join(work, "changed-" + os.path.basename(path))
    with open(changed, "wb") as f:
        f.write(data)
    check.expect("%s with one byte changed fails verification" % what, verify(ca.certificate, changed).returncode != 0)


def check_chains(check, ca, carrying, build_root, work):
    """Trust as a verifier has it: only the authority given in LUMIVAST_SIGN_CA_FILE (a relative
    path may name it) and the system's roots, none of which knows the throwaway authority; the
    PKCS#12 file's certificates are intermediates only. A chain that does not reach such a root
    signs the release with a warning that names the variable to set, one that does silently,
    and its chain is checked then, so that a certificate that is not for code signing is
    refused. carrying is a PKCS#12 file that holds the authority's certificate."""
    alone = ca.code_signing("alone", openssl_time(-86400), openssl_time(2 * 86400), chain=False)
    self_signed = ca.self_signed("self-signed")
    authority = {"LUMIVAST_SIGN_CA_FILE": os.path.relpath(ca.certificate)}
    cases = (
        ("a PKCS#12 file without its chain", alone, {}, ca.certificate, True),
        ("a PKCS#12 file without its chain, its authority in LUMIVAST_SIGN_CA_FILE", alone, authority, ca.certificate,
         False),
        ("a PKCS#12 file carrying its own root", carrying, {}, ca.certificate, True),
        ("a PKCS#12 file carrying its own root, that root in LUMIVAST_SIGN_CA_FILE", carrying, authority,
         ca.certificate, False),
        ("a self-signed certificate", self_signed, {}, self_signed[:-len(".p12")] + ".pem", True),
    )
    for what, pkcs12, more, root, warning in cases:
        shutil.rmtree(os.path.join(build_root, "dist"), ignore_errors=True)
        done = package(signing_env(build_root, pkcs12, ca.password_file, **more))
        warned = re.search(r"warning: .*chain.*LUMIVAST_SIGN_CA_FILE", done.stderr) is not None
        check.expect("%s signs the release %s" % (what, "with the warning" if warning else "without a warning"),
                     done.returncode == 0 and warned == warning, done.stderr[-800:])
        if done.returncode == 0:
            setup, = glob.glob(os.path.join(build_root, "dist", "*-setup.exe"))
            check_signature(check, root, setup, "the installer signed with %s" % what)
    built = os.path.join(build_root, MODULES[0][1], "bin", MODULES[0][2])
    server = ca.code_signing("server", openssl_time(-86400), openssl_time(2 * 86400), chain=False,
                             extensions="server_auth")
    copy = os.path.join(work, "server.8be")
    shutil.copy(built, copy)
    done = sign(signing_env(build_root, server, ca.password_file, **authority), copy)
    check.expect("a certificate not for code signing, its chain given, is refused and the file left",
                 done.returncode != 0 and "does not verify" in done.stderr
                 and open(copy, "rb").read() == open(built, "rb").read(), done.stderr)
    check_changed_output(check, ca, build_root, alone, built, work)


def check_changed_output(check, ca, build_root, pkcs12, built, work):
    """What osslsigncode wrote, one byte changed before the check, with a certificate whose chain
    cannot be built: the digest and the signature are checked all the same."""
    good = os.path.join(work, "good.8be")
    shutil.copy(built, good)
    env = signing_env(build_root, pkcs12, ca.password_file)
    done = sign(env, good)
    signed = open(good, "rb").read()
    certificate = subprocess.run(["openssl", "x509", "-in", pkcs12[:-len(".p12")] + ".pem", "-outform", "DER"],
                                 capture_output=True, check=True).stdout
    check.expect("package/sign.sh signs with a certificate without its chain and no authority given",
                 done.returncode == 0 and certificate in signed, done.stderr)
    bin_folder = os.path.join(work, "flipping")
    os.makedirs(bin_folder)
    with open(os.path.join(bin_folder, "osslsigncode"), "w") as f:
        f.write(FLIPPING_OSSLSIGNCODE % shutil.which("osslsigncode"))
    os.chmod(os.path.join(bin_folder, "osslsigncode"), 0o755)
    env["PATH"] = bin_folder + os.pathsep + env["PATH"]
    cases = (("the signed content", len(signed) // 3, "digest"),
             ("the signature's value", -100, "signer's certificate"),
             ("the signer's certificate", signed.rfind(certificate) + len(certificate) // 2 - len(signed),
              "signer's certificate"))
    for what, place, reason in cases:
        copy = os.path.join(work, "flipped.8be")
        shutil.copy(built, copy)
        done = sign(dict(env, LUMIVAST_TEST_FLIP=str(place)), copy)
        check.expect("a byte of %s changed after signing is refused and the file left" % what,
                     done.returncode != 0 and reason in done.stderr
                     and open(copy, "rb").read() == open(built, "rb").read(), done.stderr)


def check_signed_is_build(check, signed, built, work):
    """Without its signature, the signed module is the build's bytes but for the PE checksum and
    the zeros that pad the file for the signature."""
    stripped = os.path.join(work, "stripped-" + os.path.basename(signed))
    subprocess.run(["osslsigncode", "remove-signature", "-in", signed, "-out", stripped], check=True,
                   stdout=subprocess.DEVNULL)
    original = open(built, "rb").read()
    data = bytearray(open(stripped, "rb").read())
    checksum = pefile.PE(built, fast_load=True).OPTIONAL_HEADER.get_field_absolute_offset("CheckSum")
    padding = data[len(original):]
    data[checksum:checksum + 4] = original[checksum:checksum + 4]
    check.expect("%s is the build's module and a signature" % os.path.basename(signed),
                 data[:len(original)] == original and len(padding) < 8 and not any(padding)
                 and open(signed, "rb").read() != original, "%d bytes past the build's" % len(padding))


def check_reproducible(check, env):
    done = subprocess.run([os.path.join(ROOT, "tests", "package", "reproducible_check.sh")], capture_output=True,
                          text=True, env=env)
    print(done.stdout.rstrip())
    check.expect("a copy of the checkout packaged and signed elsewhere gives the same bytes", done.returncode == 0
                 and done.stdout.count("same ") == len(MODULES) + 2, done.stderr[-800:])


def check_files(check, ca, build_root, setup, zip_file, work):
    unpacked = os.path.join(work, "unpacked")
    subprocess.run(["unzip", "-q", zip_file, "-d", unpacked], check=True)
    sums = subprocess.run(["sha256sum", "-c", "SHA256SUMS"], cwd=unpacked, capture_output=True, text=True)
    check.expect("SHA256SUMS lists the signed modules", sums.returncode == 0, sums.stdout + sums.stderr)
    signed = {}
    for folder, tree, module, _, _ in MODULES:
        path = os.path.join(unpacked, folder, module)
        check_signature(check, ca.certificate, path, module)
        check_one_byte_changed(check, ca, path, module, work)
        check_signed_is_build(check, path, os.path.join(build_root, tree, "bin", module), work)
        signed[tree] = open(path, "rb").read()
    check_signature(check, ca.certificate, setup, "the installer")
    check_one_byte_changed(check, ca, setup, "the installer", work)
    return signed


def check_install(check, ca, build_root, setup, signed, work):
    """The signed installer in a fresh prefix: the two-hosts case of installer_check with the
    signed modules, the uninstaller it wrote, then the quiet uninstall."""
    version = re.fullmatch(r"lumivast-export-plugin-(.+)-setup\.exe", os.path.basename(setup)).group(1)
    case = Case(types.SimpleNamespace(build_root=build_root, setup=setup, version=version, work=work))
    try:
        case.modules = signed
        two_hosts(case)
        check_signature(case.check, ca.certificate, case.prefix.linux(UNINSTALLER), "the uninstaller as installed")
        done = case.prefix.uninstall(UNINSTALLER, "/S")
        left = [path for path in (TARGET64, TARGET32, UNINSTALLER, RECORD) if os.path.exists(case.prefix.linux(path))]
        case.check.expect("the signed uninstaller removes everything silently", done.returncode == 0 and not left
                          and case.prefix.values(ENTRY) is None, repr(left))
    finally:
        case.prefix.server("-k")
        shutil.rmtree(case.prefix.path, ignore_errors=True)
    check.passed += case.check.passed
    check.failures += case.check.failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-root", default=os.environ.get("LUMIVAST_BUILD_ROOT", os.path.join(ROOT, "build")))
    args = parser.parse_args()
    build_root = os.path.abspath(args.build_root)
    make_package(build_root)
    subprocess.run([os.path.join(ROOT, "scripts", "build.sh"), "HoldFile"], check=True, stdout=subprocess.DEVNULL)
    work = os.path.join(build_root, "testdata", "SigningCheck")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    check = Check()
    with tempfile.TemporaryDirectory(prefix="lumivast-ca-") as folder:
        ca = ThrowawayCa(folder)
        try:
            pkcs12 = ca.code_signing("publisher", openssl_time(-86400), openssl_time(2 * 86400))
            check_refusals(check, ca, pkcs12, build_root)
            check_chains(check, ca, pkcs12, build_root, work)
            check_reproducible(check, signing_env(build_root, pkcs12, ca.password_file))
            setup, = glob.glob(os.path.join(build_root, "dist", "*-setup.exe"))
            zip_file, = glob.glob(os.path.join(build_root, "dist", "*.zip"))
            signed = check_files(check, ca, build_root, setup, zip_file, work)
            check_install(check, ca, build_root, setup, signed, os.path.join(work, "install"))
        finally:
            # build/dist holds the unsigned release again, as scripts/package.sh makes it.
            shutil.rmtree(os.path.join(build_root, "dist"), ignore_errors=True)
            make_package(build_root)
    print("%d passed, %d failed" % (check.passed, len(check.failures)))
    if not check.failures:
        shutil.rmtree(work)
    return 1 if check.failures else 0


if __name__ == "__main__":
    sys.exit(main())
