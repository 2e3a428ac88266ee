'use strict';
// A small checker for message bodies. A schema is a function from a raw value
// to { value } or { error }; `object` builds one from a field table. Unknown
// keys are ignored so that a newer client can add fields without being
// refused, and an absent or null field takes the field's default, the way the
// client reads a body; a default of null keeps "absent" apart from 0 or "". What a field may hold is checked strictly: its type,
// its length in characters, its numeric range.

const CONTROL = /[\u0000-\u001f\u007f-\u009f]/;
// Half of a surrogate pair on its own: no character at all.
const LONE_SURROGATE = /\p{Surrogate}/u;

function fail(error) {
  return { error };
}

// A text field. `max` counts characters (code points), not UTF-16 units, so
// that a name of 30 accented or non-Latin letters is as long as one of 30
// plain letters.
function string({ max, min = 0, pattern = null, def = '', control = false } = {}) {
  return (raw) => {
    if (raw === undefined || raw === null) {
      if (def === null) return { value: null };
      raw = def;
    }
    if (typeof raw !== 'string') return fail('must be a string');
    if (LONE_SURROGATE.test(raw)) return fail('is not well-formed text');
    // Cheap bound first, so that a huge string is never split into code points.
    if (raw.length > max * 2) return fail(`is longer than ${max} characters`);
    const length = [...raw].length;
    if (length > max) return fail(`is longer than ${max} characters`);
    if (length < min) return fail(min === 1 ? 'must not be empty' : `is shorter than ${min} characters`);
    if (!control && CONTROL.test(raw)) return fail('holds a control character');
    // An empty text is "none" on the wire; the format applies to the rest.
    if (pattern && raw !== '' && !pattern.test(raw)) return fail('has the wrong format');
    return { value: raw };
  };
}

// A whole number in [min, max]; numbers with a fraction, strings and numbers
// beyond what a double holds exactly are refused.
function integer({ min, max, def = 0 }) {
  return (raw) => {
    if (raw === undefined || raw === null) {
      if (def === null) return { value: null };
      raw = def;
    }
    if (typeof raw !== 'number' || !Number.isSafeInteger(raw)) return fail('must be a whole number');
    if (raw < min || raw > max) return fail(`must be between ${min} and ${max}`);
    return { value: raw };
  };
}

function boolean({ def = false } = {}) {
  return (raw) => {
    if (raw === undefined || raw === null) raw = def;
    if (typeof raw !== 'boolean') return fail('must be true or false');
    return { value: raw };
  };
}

function oneOf(values, { def = values[0] } = {}) {
  return (raw) => {
    if (raw === undefined || raw === null) raw = def;
    if (!values.includes(raw)) return fail(`must be one of ${values.join(', ')}`);
    return { value: raw };
  };
}

function isPlainObject(raw) {
  return typeof raw === 'object' && raw !== null && !Array.isArray(raw);
}

// An object with the given fields. `required` fields must be present and not
// null; the rest take their defaults.
function object(fields, { required = [], optional = false } = {}) {
  const names = Object.keys(fields);
  return (raw) => {
    if ((raw === undefined || raw === null) && optional) return { value: null };
    if (raw === undefined || raw === null) raw = {};
    if (!isPlainObject(raw)) return fail('must be an object');
    const value = {};
    for (const name of names) {
      const field = raw[name];
      if (required.includes(name) && (field === undefined || field === null)) {
        return fail(`"${name}" is missing`);
      }
      const checked = fields[name](field);
      if (checked.error) {
        // Nested fields are named by their path: "playerInfo.name".
        const nested = checked.error.startsWith('"');
        return fail(nested ? `"${name}.${checked.error.slice(1)}` : `"${name}" ${checked.error}`);
      }
      value[name] = checked.value;
    }
    return { value };
  };
}

module.exports = { string, integer, boolean, oneOf, object, isPlainObject };
