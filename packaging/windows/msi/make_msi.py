#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the Windows Installer package from the portable zip.

make_msi.py --zip tavrin-X-win64.zip --version X --maker HOST --icon tavrin.ico --out F.msi

The package installs exactly the files of the zip's folder, for the whole machine, into
Program Files\\Tavrin, with one Start-menu entry and an entry in Programs and Features. Every
version shares one upgrade code, so installing a newer one removes the older first. The
product code is derived from the version and the component codes from the files' places, so
that a rebuild of one version is the same product to Windows Installer.
"""

import argparse
import hashlib
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import uuid
import zipfile
from xml.sax.saxutils import quoteattr

# The identity of the program across all its versions: never change it, or a new version
# installs beside the old one instead of replacing it.
UPGRADE_CODE = uuid.UUID("8224ce7c-b52a-4749-a6ac-c9a7c7a797bd")
NAME = "塔文口算"
DOWNGRADE = "已经装了更新的版本。"
PROGRAM = "tavrin.exe"
# wixl keeps only text of one Western code page: the package is written with ASCII stand-ins,
# given the Simplified Chinese code page, and the Chinese texts put in their place after.
# The summary (what Explorer shows of the file) stays ASCII, as it has a code page of its own.
ASCII_NAME = "Tavrin"
ASCII_DOWNGRADE = "A newer version is installed."
CODEPAGE = 936
LANGUAGE = 2052


def StableId(prefix, path):
    return prefix + hashlib.sha256(path.encode()).hexdigest()[:24].upper()


def StableGuid(path):
    return "{%s}" % str(uuid.uuid5(UPGRADE_CODE, "component:" + path)).upper()


def Unpack(zipPath, into):
    with zipfile.ZipFile(zipPath) as archive:
        tops = {pathlib.PurePosixPath(n).parts[0] for n in archive.namelist()}
        if len(tops) != 1:
            sys.exit(f"make_msi: {zipPath} should hold one folder, holds {sorted(tops)}")
        archive.extractall(into)
    return pathlib.Path(into) / tops.pop()


def CheckVersion(version):
    parts = version.split(".")
    # Windows Installer compares the first three fields; the major and minor stop at 255.
    if not (1 <= len(parts) <= 3 and all(p.isdigit() for p in parts)):
        sys.exit(f"make_msi: version '{version}' is not major.minor.build")
    if int(parts[0]) > 255 or (len(parts) > 1 and int(parts[1]) > 255) or (
        len(parts) > 2 and int(parts[2]) > 65535
    ):
        sys.exit(f"make_msi: version '{version}' is out of Windows Installer's range")


def Directory(root, relative, indent, components):
    """The Directory element for one folder of the program, with a component per file, whose
    ids it adds to components."""
    lines = []
    pad = " " * indent
    folder = root / relative
    entries = sorted(folder.iterdir(), key=lambda p: p.name)
    for entry in entries:
        path = (relative / entry.name).as_posix()
        if entry.is_dir():
            lines.append(f'{pad}<Directory Id="{StableId("dir", path)}" Name={quoteattr(entry.name)}>')
            lines += Directory(root, relative / entry.name, indent + 2, components)
            lines.append(f"{pad}</Directory>")
            continue
        fileId = "program" if path == PROGRAM else StableId("fil", path)
        components.append(StableId("cmp", path))
        lines.append(
            f'{pad}<Component Id="{components[-1]}" Guid="{StableGuid(path)}" Win64="yes">'
        )
        lines.append(
            f'{pad}  <File Id="{fileId}" KeyPath="yes" Name={quoteattr(entry.name)}'
            f" Source={quoteattr(entry.relative_to(root.parent).as_posix())}/>"
        )
        if path == PROGRAM:
            lines.append(
                f'{pad}  <Shortcut Id="startMenu" Directory="ProgramMenuFolder" Name="{ASCII_NAME}"'
                f' Target="[#program]" WorkingDirectory="INSTALLDIR" Icon="tavrin.ico"/>'
            )
        lines.append(f"{pad}</Component>")
    return lines


def Source(program, version, maker):
    productCode = "{%s}" % str(uuid.uuid5(UPGRADE_CODE, "product:" + version)).upper()
    address = f"http://{maker}/"
    components = []
    folders = Directory(program, pathlib.PurePosixPath(), 10, components)
    return "\n".join(
        [
            '<?xml version="1.0" encoding="utf-8"?>',
            '<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">',
            f'  <Product Id="{productCode}" Name="{ASCII_NAME}" Version="{version}"'
            f' Manufacturer={quoteattr(maker)} Language="{LANGUAGE}"'
            f' UpgradeCode="{{{str(UPGRADE_CODE).upper()}}}">',
            f'    <Package InstallerVersion="500" Compressed="yes" InstallScope="perMachine"'
            f' Description="{ASCII_NAME} {version}" Manufacturer={quoteattr(maker)}/>',
            '    <Media Id="1" Cabinet="tavrin.cab" EmbedCab="yes"/>',
            # A newer version replaces an older one; an older one refuses to replace a newer.
            f'    <MajorUpgrade DowngradeErrorMessage="{ASCII_DOWNGRADE}"/>',
            '    <Icon Id="tavrin.ico" SourceFile="tavrin.ico"/>',
            '    <Property Id="ARPPRODUCTICON" Value="tavrin.ico"/>',
            f"    <Property Id=\"ARPURLINFOABOUT\" Value={quoteattr(address)}/>",
            '    <Property Id="ARPNOMODIFY" Value="1"/>',
            '    <Property Id="ARPNOREPAIR" Value="1"/>',
            '    <Directory Id="TARGETDIR" Name="SourceDir">',
            '      <Directory Id="ProgramFiles64Folder">',
            '        <Directory Id="INSTALLDIR" Name="Tavrin">',
            *folders,
            "        </Directory>",
            "      </Directory>",
            '      <Directory Id="ProgramMenuFolder"/>',
            "    </Directory>",
            '    <Feature Id="Program" Level="1">',
            *(f'      <ComponentRef Id="{component}"/>' for component in components),
            "    </Feature>",
            "  </Product>",
            "</Wix>",
            "",
        ]
    )


def Localise(msi, work, msibuild):
    """The code page, then the Chinese texts in place of their stand-ins."""
    idt = pathlib.Path(work) / "_ForceCodepage.idt"
    idt.write_bytes(f"\r\n\r\n{CODEPAGE}\t_ForceCodepage\r\n".encode())
    queries = [
        f"UPDATE `Property` SET `Value` = '{NAME}' WHERE `Property` = 'ProductName'",
        # A short name for old file systems, then the name shown.
        f"UPDATE `Shortcut` SET `Name` = 'tavrin|{NAME}' WHERE `Shortcut` = 'startMenu'",
        f"UPDATE `LaunchCondition` SET `Description` = '{DOWNGRADE}'"
        f" WHERE `Description` = '{ASCII_DOWNGRADE}'",
    ]
    command = [msibuild, str(msi), "-i", str(idt)]
    for query in queries:
        command += ["-q", query]
    subprocess.run(command, check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--zip", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--maker", required=True)
    parser.add_argument("--icon", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--wixl", default="wixl")
    parser.add_argument("--msibuild", default="msibuild")
    args = parser.parse_args()
    CheckVersion(args.version)
    with tempfile.TemporaryDirectory() as work:
        program = Unpack(args.zip, work)
        if not (program / PROGRAM).is_file():
            sys.exit(f"make_msi: {args.zip} has no {PROGRAM} in {program.name}")
        source = pathlib.Path(work) / "tavrin.wxs"
        source.write_text(Source(program, args.version, args.maker), encoding="utf-8")
        shutil.copyfile(args.icon, pathlib.Path(work) / "tavrin.ico")
        out = pathlib.Path(args.out)
        partial = out.with_name(out.name + ".part")
        # wixl takes sources relative to the folder it runs in.
        subprocess.run(
            [args.wixl, "-a", "x64", "-o", str(partial.resolve()), source.name], cwd=work, check=True
        )
        Localise(partial, work, args.msibuild)
        os.replace(partial, out)


if __name__ == "__main__":
    main()
