"""A certificate authority made with openssl for one test run, and code-signing certificates
from it in PKCS#12 files, as a publisher gets them. Nothing of it is kept."""
import os
import subprocess

PASSWORD = "correct horse battery"

CA_CONFIG = """[ca]
default_ca = throwaway
[throwaway]
database = index.txt
new_certs_dir = .
serial = serial
default_md = sha256
policy = any_name
unique_subject = no
x509_extensions = code_signing
[any_name]
commonName = supplied
[code_signing]
basicConstraints = critical, CA:FALSE
keyUsage = critical, digitalSignature
extendedKeyUsage = codeSigning
[server_auth]
basicConstraints = critical, CA:FALSE
keyUsage = critical, digitalSignature
extendedKeyUsage = serverAuth
"""


class ThrowawayCa:
    def __init__(self, folder):
        self.folder = folder
        self.certificate = os.path.join(folder, "ca.pem")
        self.password_file = os.path.join(folder, "password.txt")
        with open(self.password_file, "w") as f:
            f.write(PASSWORD + "\n")
        with open(os.path.join(folder, "ca.cnf"), "w") as f:
            f.write(CA_CONFIG)
        open(os.path.join(folder, "index.txt"), "w").close()
        with open(os.path.join(folder, "serial"), "w") as f:
            f.write("01\n")
        self.openssl("req", "-x509", "-newkey", "rsa:2048", "-noenc", "-keyout", "ca.key", "-out", "ca.pem",
                     "-days", "3", "-subj", "/CN=Lumivast Throwaway Test CA",
                     "-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign")

    def openssl(self, *arguments):
        subprocess.run(["openssl", *arguments], cwd=self.folder, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def code_signing(self, name, start, end, chain=True, extensions="code_signing"):
        """A PKCS#12 file, under PASSWORD, with a certificate valid from start to end (openssl's
        YYYYMMDDHHMMSSZ) and its key, and with chain the authority's certificate too; extensions
        names the section of CA_CONFIG that gives the certificate's use."""
        self.openssl("req", "-newkey", "rsa:2048", "-noenc", "-keyout", name + ".key", "-out", name + ".csr",
                     "-subj", "/CN=Lumivast Test Publisher")
        self.openssl("ca", "-batch", "-config", "ca.cnf", "-cert", "ca.pem", "-keyfile", "ca.key", "-notext",
                     "-extensions", extensions, "-startdate", start, "-enddate", end, "-in", name + ".csr",
                     "-out", name + ".pem")
        self.openssl("pkcs12", "-export", "-inkey", name + ".key", "-in", name + ".pem",
                     *(("-certfile", "ca.pem") if chain else ()), "-passout", "file:password.txt", "-out", name + ".p12")
        return os.path.join(self.folder, name + ".p12")

    def self_signed(self, name):
        """A PKCS#12 file, under PASSWORD, with a code-signing certificate that signs itself, valid
        from now for a day, and its key."""
        self.openssl("req", "-x509", "-newkey", "rsa:2048", "-noenc", "-keyout", name + ".key", "-out", name + ".pem",
                     "-days", "1", "-subj", "/CN=Lumivast Self-Signed Publisher", "-config", "ca.cnf",
                     "-extensions", "code_signing")
        self.openssl("pkcs12", "-export", "-inkey", name + ".key", "-in", name + ".pem", "-passout", "file:password.txt",
                     "-out", name + ".p12")
        return os.path.join(self.folder, name + ".p12")
