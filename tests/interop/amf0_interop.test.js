// Our AMF0 codec against two independent npm implementations, in both
// directions: each peer writes the corpus and our reader must see equal
// values; our writer writes it again and each peer must read it back equal;
// and the peers read values made by our own code.
//
// Each peer has gaps, so a case names the peers it can use and says why the
// others sit out:
// - amf0-ts (the AMF0 engine of bytearray-node, used directly so that no
//   native module has to build) writes lists as ECMA arrays, cannot read
//   strict arrays or XML at all, takes an empty key for the end of its
//   object when reading, and counts dates in the reference table;
// - @astronautlabs/amf writes a string's UTF-16 length (so non-ASCII text
//   overflows), recurses forever on cycles, has no reference table on
//   either side, reads null as undefined, and cannot read an ECMA array
//   inside an object.
'use strict';
require('reflect-metadata'); // @astronautlabs/amf needs it loaded first
const { test } = require('node:test');
const assert = require('node:assert');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const AMF0TS = require('amf0-ts').AMF0;
const { AMF0 } = require('@astronautlabs/amf');

const tool = process.env.AMF0_TOOL;
assert.ok(tool, 'AMF0_TOOL must name amf0_interop_tool');
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'amf0-interop-'));
process.on('exit', () => fs.rmSync(work, { recursive: true, force: true }));

const AMF0TS_PEER = 'amf0-ts';
const ASTRONAUT = '@astronautlabs/amf';
const peers = {
    [AMF0TS_PEER]: {
        write: (value) => Buffer.from(AMF0TS.stringify(value)),
        read: (bytes) => AMF0TS.parse(Array.from(bytes)),
    },
    [ASTRONAUT]: {
        write: (value) => Buffer.from(AMF0.Value.any(value).serialize()),
        read: (bytes) => AMF0.Value.deserialize(bytes).value,
    },
};
const everyPeer = [AMF0TS_PEER, ASTRONAUT];

const hex = (text) => Buffer.from(text, 'utf8').toString('hex');
const number = (n) => (Object.is(n, -0) ? '-0' : String(n));
const isIndex = (key) => /^(0|[1-9][0-9]*)$/.test(key);

// The same canonical text as amf0_interop_tool prints.
function canonical(value, ids = new Map()) {
    if (value === undefined) return 'u';
    if (value === null) return 'n';
    if (value === true) return 't';
    if (value === false) return 'f';
    if (typeof value === 'number') return `N(${number(value)})`;
    if (typeof value === 'string') return `S(${hex(value)})`;
    if (value instanceof Date) return `D(${number(value.getTime())})`;
    if (ids.has(value)) return `@${ids.get(value)}`;
    const id = ids.size;
    ids.set(value, id);
    // A list read from an ECMA array may carry named members too; then it
    // is an object, as it is to our reader.
    if (Array.isArray(value) && Object.keys(value).every(isIndex)) {
        let out = `A${id}[`;
        for (let i = 0; i < value.length; ++i) out += canonical(value[i], ids) + ',';
        return out + ']';
    }
    const entries = value instanceof Map ? [...value.entries()] : Object.keys(value).map((k) => [k, value[k]]);
    let out = `O${id}{`;
    for (const [key, member] of entries) out += `${hex(key)}:${canonical(member, ids)},`;
    return out + '}';
}

function ours(...args) {
    return execFileSync(tool, args, { encoding: 'utf8', maxBuffer: 64 << 20 }).trim();
}

const cases = [
    {
        name: 'numbers, booleans, null and undefined',
        make: () => ({
            int: 7, frac: -1.25, big: 2 ** 53, tiny: 5e-324, negz: -0, nan: NaN, inf: Infinity, ninf: -Infinity,
            yes: true, no: false, nothing: null, missing: undefined,
        }),
        readers: [AMF0TS_PEER], // astronaut: null
    },
    {
        name: 'Chinese and other text',
        make: () => ({ ascii: 'club', empty: '', zh: '北京国安足球俱乐部', mixed: '球员 No.10 ⚽🏆' }),
        writers: [AMF0TS_PEER], // astronaut: non-ASCII text
    },
    {
        name: 'an empty key',
        make: () => ({ before: 1, '': 'empty key', after: 2 }),
        readers: [ASTRONAUT], // amf0-ts: empty key
    },
    {
        name: 'nested objects',
        make: () => ({ club: { name: 'FC', tactics: { formation: 'f442', press: 3 }, owner: { name: 'Lee', vip: 2 } } }),
    },
    {
        name: 'lists',
        make: () => ({ players: [{ id: 1, name: 'a' }, { id: 2, name: 'b' }], empty: [], numbers: [1, 2.5, -3] }),
        readers: [ASTRONAUT], // amf0-ts: strict arrays
    },
    {
        name: 'a list at the top',
        make: () => [1, 'two', undefined, [3, [4]]],
        readers: [ASTRONAUT], // amf0-ts: strict arrays
    },
    {
        name: 'shared references',
        make: () => {
            const shared = { id: 9 };
            return { a: shared, b: shared, inner: { back: shared } };
        },
        writers: [AMF0TS_PEER], readers: [AMF0TS_PEER], // astronaut: no reference table
    },
    {
        name: 'shared objects in a list',
        make: () => {
            const star = { name: 'star' };
            return { list: [star, star], again: star };
        },
        writers: [AMF0TS_PEER], readers: [], // astronaut: no references; amf0-ts: strict arrays
    },
    {
        name: 'strings at and past 65,535 bytes',
        make: () => ({ edge: 'e'.repeat(65535), over: 'o'.repeat(65536), long: 'ab'.repeat(40000) }),
    },
    {
        name: 'long Chinese text',
        make: () => ({ text: '足球'.repeat(12000) }),
        writers: [AMF0TS_PEER], // astronaut: non-ASCII text
    },
    {
        name: 'dates',
        make: () => ({ when: new Date(1500000000000), epoch: new Date(0), before: new Date(-86400000) }),
    },
    {
        name: 'deep nesting',
        make: () => {
            let value = { leaf: 1 };
            for (let i = 0; i < 40; ++i) value = { c: value };
            return value;
        },
    },
    {
        name: 'empty object and list',
        make: () => ({ o: {}, a: [] }),
        readers: [ASTRONAUT], // amf0-ts: strict arrays
    },
];

for (const c of cases) {
    const expected = canonical(c.make());
    for (const writer of c.writers ?? everyPeer) {
        test(`${writer} writes "${c.name}": we read it, and ${(c.readers ?? everyPeer).join(', ') || 'no peer'} read ours`, () => {
            const file = path.join(work, `${c.name.replace(/\W+/g, '_')}.${writer.replace(/\W+/g, '_')}`);
            fs.writeFileSync(`${file}.amf`, peers[writer].write(c.make()));
            assert.strictEqual(ours('dump', `${file}.amf`), expected);

            ours('reencode', `${file}.amf`, `${file}.ours.amf`);
            const written = fs.readFileSync(`${file}.ours.amf`);
            for (const reader of c.readers ?? everyPeer)
                assert.strictEqual(canonical(peers[reader].read(written)), expected, `${reader} reading ours`);
        });
    }
}

// Values made by our own code, and the peers that can read each.
const ourCases = {
    scalars: [AMF0TS_PEER], // astronaut: null
    reply: [ASTRONAUT], // a strict array: amf0-ts cannot
    references: [AMF0TS_PEER], // astronaut: no reference table
    ecma: [AMF0TS_PEER], // astronaut: an ECMA array inside an object
};

test('the peers read values our code made', () => {
    const dir = fs.mkdtempSync(path.join(work, 'ours-'));
    ours('corpus', dir);
    for (const [name, readers] of Object.entries(ourCases)) {
        const bytes = fs.readFileSync(path.join(dir, `${name}.amf`));
        const expected = fs.readFileSync(path.join(dir, `${name}.txt`), 'utf8');
        for (const reader of readers)
            assert.strictEqual(canonical(peers[reader].read(bytes)), expected, `${reader} reading "${name}"`);
    }
});
