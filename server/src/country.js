'use strict';
// The player's country, taken from the address the connection comes from:
// a table of address ranges, each with a two-letter code, the most specific
// range winning, and a default for addresses in no range. The table comes
// from the settings and from a CSV file ("network,code" per line), so that a
// studio can drop in the address-to-country list it licenses.

const fs = require('node:fs');
const net = require('node:net');

function parseIPv4(text) {
  const parts = text.split('.');
  if (parts.length !== 4) return null;
  let value = 0n;
  for (const p of parts) {
    if (!/^\d{1,3}$/.test(p) || Number(p) > 255) return null;
    value = (value << 8n) | BigInt(p);
  }
  return value;
}

function parseIPv6(text) {
  // A trailing dotted quad ("::ffff:1.2.3.4") becomes the last two groups.
  let t = text;
  const dotted = t.match(/^(.*:)(\d+\.\d+\.\d+\.\d+)$/);
  if (dotted) {
    const v4 = parseIPv4(dotted[2]);
    if (v4 === null) return null;
    t = `${dotted[1]}${(v4 >> 16n).toString(16)}:${(v4 & 0xffffn).toString(16)}`;
  }
  const halves = t.split('::');
  if (halves.length > 2) return null;
  const head = halves[0] ? halves[0].split(':') : [];
  const tail = halves.length === 2 && halves[1] ? halves[1].split(':') : [];
  const missing = 8 - head.length - tail.length;
  if (halves.length === 1 ? missing !== 0 : missing < 1) return null;
  const groups = [...head, ...Array(halves.length === 2 ? missing : 0).fill('0'), ...tail];
  let value = 0n;
  for (const g of groups) {
    if (!/^[0-9a-fA-F]{1,4}$/.test(g)) return null;
    value = (value << 16n) | BigInt(`0x${g}`);
  }
  return value;
}

const MAPPED_V4 = 0xffffn << 32n;

// An address as { bits, value }; IPv4 addresses carried in IPv6 (the form a
// dual-stack socket reports) count as IPv4.
function parseAddress(text) {
  if (typeof text !== 'string') return null;
  const bare = text.replace(/%.*$/, '');
  if (net.isIPv4(bare)) return { bits: 32, value: parseIPv4(bare) };
  if (!net.isIPv6(bare)) return null;
  const value = parseIPv6(bare);
  if (value === null) return null;
  if (value >> 32n === 0xffffn) return { bits: 32, value: value & ~MAPPED_V4 };
  return { bits: 128, value };
}

// "10.0.0.0/8", "2001:db8::/32", or a single address.
function parseNetwork(text) {
  if (typeof text !== 'string') return null;
  const [addr, len, extra] = text.trim().split('/');
  if (extra !== undefined) return null;
  const a = parseAddress(addr);
  if (!a) return null;
  const mappedOffset = net.isIPv6(addr) && a.bits === 32 ? 96 : 0;
  let prefix = a.bits;
  if (len !== undefined) {
    if (!/^\d{1,3}$/.test(len)) return null;
    prefix = Number(len) - mappedOffset;
    if (prefix < 0 || prefix > a.bits) return null;
  }
  const shift = BigInt(a.bits - prefix);
  return { bits: a.bits, prefix, key: (a.value >> shift).toString(16) };
}

class CountryTable {
  constructor({ defaultCode = '', networks = [] } = {}) {
    this.defaultCode = defaultCode;
    // bits -> prefix length -> (masked network -> code); lengths longest first.
    this.byBits = new Map([
      [32, new Map()],
      [128, new Map()],
    ]);
    for (const { network, code } of networks) this.add(network, code);
  }

  add(network, code) {
    const n = parseNetwork(network);
    if (!n) throw new Error(`not an address range: ${network}`);
    if (!/^[A-Z]{2}$/.test(code)) throw new Error(`not a two-letter country code: ${code}`);
    const lengths = this.byBits.get(n.bits);
    if (!lengths.has(n.prefix)) {
      lengths.set(n.prefix, new Map());
      const sorted = [...lengths.entries()].sort((x, y) => y[0] - x[0]);
      this.byBits.set(n.bits, new Map(sorted));
    }
    this.byBits.get(n.bits).get(n.prefix).set(n.key, code);
  }

  lookup(address) {
    const a = parseAddress(address);
    if (!a) return this.defaultCode;
    for (const [prefix, table] of this.byBits.get(a.bits)) {
      const code = table.get((a.value >> BigInt(a.bits - prefix)).toString(16));
      if (code) return code;
    }
    return this.defaultCode;
  }

  // Reads "network,code" lines; blank lines and lines starting with "#" are
  // skipped. A bad line stops the start with its line number.
  loadFile(file) {
    const lines = fs.readFileSync(file, 'utf8').split(/\r?\n/);
    lines.forEach((line, i) => {
      const t = line.trim();
      if (!t || t.startsWith('#')) return;
      const [network, code, ...rest] = t.split(',').map((x) => x.trim());
      if (rest.length || !network || !code) throw new Error(`${file}:${i + 1}: expected "network,code"`);
      try {
        this.add(network, code.toUpperCase());
      } catch (e) {
        throw new Error(`${file}:${i + 1}: ${e.message}`);
      }
    });
  }
}

function countryTableFromSettings(countries) {
  const table = new CountryTable({ defaultCode: countries.default, networks: countries.networks });
  if (countries.file) table.loadFile(countries.file);
  return table;
}

module.exports = { CountryTable, countryTableFromSettings, parseAddress, parseNetwork };
